/*
 * Builds a table of commands from usage strings and runs script lines against it. Run splits a
 * line into words, and RunLine looks up the entry, checks how many words are left after the name
 * and passes those on as Words. A ScriptError from any of these steps, or from the command itself,
 * gets the line number in Run and ends the script.
 */
#include "app/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>

#include "engine/Log.h"

namespace orvanta {
namespace {

// An hour, in the script's largest unit.
constexpr float kLargestNumber = 3'600'000;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool IsName(const std::string& word) {
  return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The whole word has to be used up: from_chars reads 12 from "12px", but the end it reports is
// then not the word's end, so the word is refused.
template <class T>
bool Parse(const std::string& word, T& value) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return error == std::errc() && end == word.data() + word.size();
}

}  // namespace

const std::string& Words::Text(std::size_t index) const {
  if (index >= words_.size()) throw ScriptError("a word is missing");
  return words_[index];
}

std::string Words::Unescaped(std::size_t index) const {
  constexpr std::string_view kLetters = "tnb\\", kCharacters = "\t\n\b\\";
  std::string text = Text(index);
  // The index moves past each replaced character, so a backslash that came out of an escape never
  // starts another: \\n gives a backslash and an n. Unknown escapes and a lone backslash at the
  // end stay as they are.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const std::size_t escape = text[i] == '\\' ? kLetters.find(text[i + 1]) : kLetters.npos;
    if (escape != kLetters.npos) text.replace(i, 2, 1, kCharacters[escape]);
  }
  return text;
}

float Words::Number(std::size_t index) const {
  float value = 0;
  // from_chars also accepts "inf" and "nan"; both fail this comparison.
  if (Parse(Text(index), value) && std::abs(value) <= kLargestNumber) return value;
  throw ScriptError(Format("\"%s\" is not a usable number", Text(index).c_str()));
}

int Words::Integer(std::size_t index) const {
  int value = 0;
  if (Parse(Text(index), value)) return value;
  throw ScriptError(Format("\"%s\" is not a whole number", Text(index).c_str()));
}

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  bool inWord = false, quoted = false;
  for (const char c : line) {
    if (!quoted && IsBlank(c)) {
      inWord = false;
      continue;
    }
    // Only at the start of a word, so a#b is one word and a quoted # is text.
    if (!inWord && c == '#') break;
    // An opening quote already starts the word, so "" gives an empty word instead of none.
    if (!std::exchange(inWord, true)) words.emplace_back();
    if (c == '"') {
      quoted = !quoted;
    } else {
      words.back() += c;
    }
  }
  if (quoted) throw ScriptError("a quote is not closed");
  return words;
}

void Script::AddCommand(std::string_view usage, std::function<void(const Words&)> command) {
  AddQuery(usage, [command = std::move(command)](const Words& words) {
    command(words);
    return Json::object();
  });
}

void Script::AddQuery(std::string_view usage, std::function<Json(const Words&)> query) {
  Entry entry{.usage = std::string(usage), .run = std::move(query)};
  std::string name;
  for (const std::string& word : SplitWords(usage)) {
    // The name ends at the first word that is not in lower case. "move X Y [MS]" gives the name
    // "move", at least 2 words and at most 3.
    if (entry.mostWords == 0 && IsName(word)) {
      name += entry.nameWords++ == 0 ? word : " " + word;
    } else {
      ++entry.mostWords;
      if (!word.starts_with('[')) ++entry.leastWords;
    }
  }
  commands_[name] = std::move(entry);
}

const Script::Entry& Script::Find(const std::vector<std::string>& words) const {
  std::string name;
  for (const std::string& word : words) {
    name += word;
    // The shortest name wins, so a command called by the first word of a longer name would hide
    // the longer one.
    if (const auto found = commands_.find(name); found != commands_.end()) return found->second;
    name += ' ';
  }
  // The commands that share their first word say what may follow it.
  std::string usages;
  for (const auto& [known, entry] : commands_) {
    if (known.starts_with(words[0] + ' ')) usages += (usages.empty() ? "usage: " : "; ") + entry.usage;
  }
  throw ScriptError(usages.empty() ? Format("unknown command \"%s\"", words[0].c_str()) : usages);
}

Json Script::RunLine(std::vector<std::string> words) const {
  const Entry& entry = Find(words);
  const std::size_t count = words.size() - entry.nameWords;
  if (count < entry.leastWords || count > entry.mostWords) throw ScriptError("usage: " + entry.usage);
  words.erase(words.begin(), words.begin() + entry.nameWords);
  return entry.run(Words(std::move(words)));
}

void Script::Run(const LineSource& nextLine, std::ostream& answers,
                 const std::function<void()>& afterCommand) const {
  for (int number = 1; const std::optional<std::string> line = nextLine(); ++number) {
    try {
      std::vector<std::string> words = SplitWords(*line);
      if (words.empty()) continue;
      const Json answer = RunLine(std::move(words));
      afterCommand();
      // The flush lets a reader at the other end of a pipe have each answer before it sends the
      // next line. Bytes that are not UTF-8 are replaced, where the default would throw.
      answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    } catch (const ScriptError& error) {
      throw ScriptError(Format("line %d: %s", number, error.what()));
    }
  }
}

}  // namespace orvanta
