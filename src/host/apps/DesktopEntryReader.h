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
  // Translated too, as desktops take it.
  std::string icon;
  // The Exec line, which the reader has found well formed, or "".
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

// Why an entry was refused. The reason reads after the entry's path, as "…: it is no application".
struct EntryRefusal {
  enum class Kind {
    // The file went, as between a listing and a reading.
    kGone,
    // It is there but cannot be read as an entry: too large, no regular file, or not allowed.
    kUnreadable,
    // It says that it is none to list or to start, or names what is not there.
    kDeclined,
  };
  Kind kind = Kind::kDeclined;
  std::string reason;
};

// Reads desktop entries with GLib's key file parser alone: it loads no GIO module and reaches no bus, and
// it keeps only the translations of the user's languages, as GLib orders them from LANGUAGE and LC_MESSAGES.
// An entry is refused, as desktops refuse it, when it is no application or when the program that its TryExec
// or Exec names is not there; and, so that a listed app is one that can start, when its Exec line is one
// that the start would refuse (ExpandExecLine). The listing and the start read entries here alike.
class DesktopEntryReader {
 public:
  // Real entries, with every translation, stay far below this.
  static constexpr std::size_t kLargestFile = 1024 * 1024;

  // The current desktops are those of XDG_CURRENT_DESKTOP now, and the programs in PATH are those there at
  // the first look for each: a reader serves one reading of the folders.
  DesktopEntryReader();

  // Null for an entry that is refused or cannot be read, with the reason in `refusal`. Never blocks on a
  // pipe or a device put in the entry's place.
  std::optional<DesktopEntry> Read(const std::string& file, EntryRefusal* refusal = nullptr) const;

 private:
  bool ShowsHere(const std::optional<std::vector<std::string>>& onlyIn,
                 const std::vector<std::string>& notIn) const;
  // Whether PATH has the program, as it had when this reader first looked.
  bool IsInstalled(const std::string& program) const;

  std::vector<std::string> desktops_;
  mutable std::mutex programsLock_;
  mutable std::unordered_map<std::string, bool> programs_;
};

// The program and its arguments that the entry read from `file` starts with, to open `addresses`; null when
// its line is malformed, which for an entry that the reader took it is only when it has none.
std::optional<std::vector<std::string>> ArgumentsOf(const DesktopEntry& entry, const std::string& file,
                                                    const std::vector<std::string>& addresses = {});

// The desktops that XDG_CURRENT_DESKTOP names, as it names them, the most specific first.
std::vector<std::string> CurrentDesktops();

// The whole of `file` if it is a regular file no larger than `limit`; null otherwise, with the reason in
// `fault`. Never blocks on a pipe or a device put in a file's place.
std::optional<std::string> ReadSmallFile(const std::string& file, std::size_t limit, std::string& fault);

}  // namespace orvanta
