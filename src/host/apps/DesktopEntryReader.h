#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace orvanta {

// What a desktop entry says of its app. Texts are as the file has them, the translated ones in the user's
// language.
struct DesktopEntry {
  std::string name;
  std::string description;
  std::string icon;
  std::string command;
  // The folder to start the program in; "" for none.
  std::string folder;
  std::vector<std::string> mimeTypes;
  bool hidden = false;
  bool noDisplay = false;
  // Whether OnlyShowIn and NotShowIn let it show on the current desktop.
  bool showsHere = true;
  bool terminal = false;
  bool busActivatable = false;
};

// Reads desktop entries with GLib's key file parser alone: it loads no GIO module and reaches no bus, and
// it keeps only the translations of the user's languages, as GLib orders them from LANGUAGE and LC_MESSAGES.
// An entry is refused, as desktops refuse it, when it is no application, when the program that its TryExec
// or Exec names is not there, or when its command line does not parse.
class DesktopEntryReader {
 public:
  // Real entries, with every translation, stay far below this.
  static constexpr std::size_t kLargestFile = 1024 * 1024;

  // The current desktops are those of XDG_CURRENT_DESKTOP now, and the programs in PATH are those there at
  // the first look for each: a reader serves one reading of the folders.
  DesktopEntryReader();

  // Null for an entry that is refused or cannot be read; `passedOver` then says why, for the log, where it
  // is worth telling.
  std::optional<DesktopEntry> Read(const std::string& file, std::string* passedOver = nullptr) const;

 private:
  bool ShowsHere(const std::vector<std::string>& onlyIn, const std::vector<std::string>& notIn) const;
  // Whether PATH has the program, as it had when this reader first looked.
  bool IsInstalled(const std::string& program) const;

  std::vector<std::string> desktops_;
  mutable std::mutex programsLock_;
  mutable std::unordered_map<std::string, bool> programs_;
};

// The whole of `file` if it is a regular file no larger than `limit`; null otherwise, with the reason in
// `fault`. Never blocks on a pipe or a device put in a file's place.
std::optional<std::string> ReadSmallFile(const std::string& file, std::size_t limit, std::string& fault);

}  // namespace orvanta
