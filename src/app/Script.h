#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

using Json = nlohmann::ordered_json;

// Says what is wrong with a line.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The words after a command's name, counted from 0. Asking for a word that is not there, or as what it is
// not, throws ScriptError.
class Words {
 public:
  explicit Words(std::vector<std::string> words) : words_(std::move(words)) {}

  std::size_t Count() const { return words_.size(); }
  const std::string& Text(std::size_t index) const;
  // With \t, \n and \b as tab, line feed and backspace, and \\ as a backslash.
  std::string Unescaped(std::size_t index) const;
  float Number(std::size_t index) const;
  int Integer(std::size_t index) const;

 private:
  std::vector<std::string> words_;
};

// Splits a line at blanks, which double quotes keep. A word that begins with # ends the line.
std::vector<std::string> SplitWords(std::string_view line);

// The script language: a table of commands, each of which answers with one line of JSON.
class Script {
 public:
  // The usage gives the name and the number of words: "move X Y [MS]", "store dock TYPE REF". The name is
  // its leading words in lower case. A query has something to say; a command answers {}.
  void AddCommand(std::string_view usage, std::function<void(const Words&)> command);
  void AddQuery(std::string_view usage, std::function<Json(const Words&)> query);

  using LineSource = std::function<std::optional<std::string>()>;
  // Runs the lines until there are no more; `afterCommand` comes before each answer. Throws ScriptError with
  // the number of a bad line.
  void Run(const LineSource& nextLine, std::ostream& answers,
           const std::function<void()>& afterCommand) const;

 private:
  struct Entry {
    std::string usage;
    std::size_t nameWords = 0, leastWords = 0, mostWords = 0;
    std::function<Json(const Words&)> run;
  };

  const Entry& Find(const std::vector<std::string>& words) const;
  Json RunLine(std::vector<std::string> words) const;

  std::map<std::string, Entry> commands_;
};

}  // namespace orvanta
