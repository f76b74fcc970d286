#include "host/apps/ExecLine.h"

namespace orvanta {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Escaped inside double quotes; any other backslash there is itself.
bool IsEscapedInQuotes(char c) { return c == '"' || c == '`' || c == '$' || c == '\\'; }

class ExecReader {
 public:
  ExecReader(std::string_view line, const ExecFields& fields) : line_(line), fields_(fields) {}

  std::optional<std::vector<std::string>> Read() {
    while (at_ < line_.size()) {
      if (!ReadNext()) return std::nullopt;
    }
    EndWord();
    if (arguments_.empty() || arguments_.front().empty()) return std::nullopt;
    return std::move(arguments_);
  }

 private:
  bool ReadNext() {
    const char c = line_[at_++];
    if (IsBlank(c)) return EndWord(), true;
    if (c == '"') return Quote() && ReadDoubleQuoted();
    if (c == '\'') return Quote() && ReadSingleQuoted();
    if (c == '\\') return at_ < line_.size() && Quote() && Append(line_.substr(at_++, 1));
    if (c == '%') return ReadFieldCode();
    return Append(std::string_view(&c, 1));
  }

  // A field code and quoted text never share a word, whichever comes first.
  bool Quote() {
    if (coded_) return false;
    quoted_ = inWord_ = true;
    return true;
  }

  bool ReadDoubleQuoted() {
    std::string text;
    while (at_ < line_.size() && line_[at_] != '"') {
      if (line_[at_] == '\\' && at_ + 1 < line_.size() && IsEscapedInQuotes(line_[at_ + 1])) ++at_;
      text += line_[at_++];
    }
    AppendQuoted(text);
    return at_++ < line_.size();
  }

  bool ReadSingleQuoted() {
    const std::size_t end = line_.find('\'', at_);
    if (end == line_.npos) return false;
    AppendQuoted(line_.substr(at_, end - at_));
    at_ = end + 1;
    return true;
  }

  // The quoting is undone before the field codes are: `%%` is a `%` here too. Any other code stays as
  // written.
  void AppendQuoted(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
      word_ += text[at];
      if (text.substr(at, 2) == "%%") ++at;
    }
  }

  bool ReadFieldCode() {
    if (at_ == line_.size()) return false;
    const char code = line_[at_++];
    if (code == '%') return Append("%");
    // Nor may a code stand for the program, which a link would then name.
    if (quoted_ || arguments_.empty()) return false;
    coded_ = true;
    switch (code) {
      case 'f':
      case 'u':
        return fields_.addresses.empty() || Append(fields_.addresses.front());
      case 'F':
      case 'U':
        return AddWhole(fields_.addresses);
      case 'i':
        return AddWhole(fields_.icon.empty() ? std::vector<std::string>{}
                                             : std::vector<std::string>{"--icon", fields_.icon});
      case 'c':
        return Append(fields_.name);
      case 'k':
        return Append(fields_.entryFile);
      default:
        // Deprecated, and dropped.
        return std::string_view("dDnNvm").find(code) != std::string_view::npos;
    }
  }

  // A code that stands for arguments of its own must be one on its own.
  bool AddWhole(const std::vector<std::string>& words) {
    if (inWord_ || (at_ < line_.size() && !IsBlank(line_[at_]))) return false;
    arguments_.insert(arguments_.end(), words.begin(), words.end());
    return true;
  }

  bool Append(std::string_view text) {
    inWord_ = inWord_ || !text.empty();
    word_ += text;
    return true;
  }

  void EndWord() {
    if (inWord_) arguments_.push_back(std::move(word_));
    word_.clear();
    inWord_ = quoted_ = coded_ = false;
  }

  std::string_view line_;
  const ExecFields& fields_;
  std::size_t at_ = 0;
  std::vector<std::string> arguments_;
  std::string word_;
  // Quotes make a word even when nothing is between them.
  bool inWord_ = false;
  // Whether the word so far has quoted or escaped text, and whether it has a field code.
  bool quoted_ = false;
  bool coded_ = false;
};

}  // namespace

std::optional<std::vector<std::string>> ExpandExecLine(std::string_view line, const ExecFields& fields) {
  return ExecReader(line, fields).Read();
}

}  // namespace orvanta
