/*
 * Reads and writes text files and looks values up in INI tables. Reading goes through ReadBounded,
 * which turns a missing file or a ThemeFileError into an empty text, so callers cannot tell these
 * cases from an empty file. ParseIni takes that text line by line, and the typed lookups go
 * through the string lookup and then convert what it finds.
 */
#include <filesystem>
#include <fstream>

#include "engine/ThemeFile.h"
#include "home/Ascii.h"
#include "home/Util.h"

namespace orvanta::Util {
namespace {

constexpr auto kNone = std::string_view::npos;

// A theme's file, within the bound that its scenes have; "" when there is no such file.
std::string ReadBounded(const Logger& log, const std::string& path) {
  if (!FileExists(path)) return "";
  try {
    return ReadThemeFile(path);
  } catch (const ThemeFileError& error) {
    log.Print(Format("Error: %s", error.what()));
    return "";
  }
}

// Each line of the text, as a reader of lines gives them: a final line feed ends the last line.
template <class Visit>
void ForEachLine(std::string_view text, const Visit& visit) {
  // An empty line between two line feeds is visited too, while an empty text gives no line at all.
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    visit(text.substr(0, end));
    text.remove_prefix(end == kNone ? text.size() : end + 1);
  }
}

std::string_view StripComment(std::string_view line) {
  const std::size_t comment = line.find(';');
  return comment == kNone ? line : Ascii::TrimEnd(line.substr(0, comment));
}

// "" when the line opens none.
std::string_view SectionName(std::string_view line) {
  // The first "[" pairs with the last "]", so "[a]b]" names the section "a]b". An empty name, as
  // in "[]", does not count as a section line.
  const std::size_t open = line.find('[');
  const std::size_t close = line.rfind(']');
  if (open == kNone || close == kNone || close < open) return {};
  return line.substr(open + 1, close - open - 1);
}

void ReadKey(std::string_view line, IniTable::mapped_type& section) {
  // A sign with no key right before it is passed over: "=a=1" gives "1" under "a". Everything
  // after the chosen sign is the value, so "a=b=c" gives "b=c" under "a".
  for (std::size_t sign = line.find('='); sign != kNone; sign = line.find('=', sign + 1)) {
    const std::string_view key = Ascii::TrailingRun(line.substr(0, sign), Ascii::IsLetterOrDigit);
    if (key.empty()) continue;
    section[std::string(key)] = line.substr(sign + 1);
    return;
  }
}

}  // namespace

// Only a plain file counts: opening a pipe in a theme's folder would never return.
bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) && std::ifstream(path).is_open();
}

std::string ReadTextFile(const Logger& log, const std::string& path) {
  std::string text = ReadBounded(log, path);
  if (text.ends_with('\n')) text.pop_back();
  return text;
}

std::vector<std::string> ReadTextFileAsTable(const Logger& log, const std::string& path) {
  if (!FileExists(path)) log.Print("Error: Cannot open file " + path);
  std::vector<std::string> lines;
  ForEachLine(ReadBounded(log, path), [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

bool WriteTextFile(const Logger& log, const std::string& path, std::string_view text) {
  std::ofstream file(path, std::ios::binary);
  const bool opened = file.is_open();
  file << text;
  // Closing writes out what is still buffered, so the test below also catches a failure that shows
  // only then.
  file.close();
  if (!file) log.Print((opened ? "Error: Cannot write file " : "Error: Cannot open file ") + path);
  return bool(file);
}

IniTable ParseIni(const Logger& log, const std::string& path) {
  IniTable ini;
  // Null until the first section line, so keys before it are dropped.
  IniTable::mapped_type* section = nullptr;
  ForEachLine(ReadBounded(log, path), [&](std::string_view wholeLine) {
    const std::string_view line = StripComment(wholeLine);
    if (const std::string_view name = SectionName(line); !name.empty()) {
      // The pointer stays good because nothing is added to the table itself until the next section
      // line sets it anew.
      section = &ini[std::string(name)];
      // A repeated section starts over: only the keys under its last heading remain.
      section->clear();
    } else if (section) {
      ReadKey(line, *section);
    }
  });
  return ini;
}

std::string GetIniValueAsString(const IniTable& ini, const std::string& section, const std::string& key,
                                std::string fallback) {
  const auto keys = ini.find(section);
  if (keys == ini.end()) return fallback;
  const auto value = keys->second.find(key);
  return value == keys->second.end() ? fallback : value->second;
}

bool GetIniValueAsBoolean(const IniTable& ini, const std::string& section, const std::string& key,
                          bool fallback) {
  return ToBoolean(GetIniValueAsString(ini, section, key), fallback);
}

double GetIniValueAsNumber(const IniTable& ini, const std::string& section, const std::string& key,
                           double fallback) {
  return ToNumber(GetIniValueAsString(ini, section, key), fallback);
}

}  // namespace orvanta::Util
