/*
 * Turns one desktop entry file into a DesktopEntry, or into a refusal with its kind and reason.
 * Read takes the bytes through ReadSmallFile, parses them with GLib and puts the cheaper refusals
 * before the expansion of the command line. ArgumentsOf does that expansion, so that a check here
 * and a caller who wants the arguments get them the same way. The desktops are fixed when the
 * reader is made, while the program lookups gather in a map that const calls fill under a lock.
 */
#include "host/apps/DesktopEntryReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "host/apps/ExecLine.h"
#include "host/system/FileDescriptor.h"
#include "host/system/GLib.h"

namespace orvanta {
namespace {

// Takes ownership of a null-terminated GLib list: the texts are copied before the list and its
// strings are freed. A null list gives an empty vector.
std::vector<std::string> TakeList(char** list) {
  std::vector<std::string> texts;
  for (char** text = list; text && *text; ++text) texts.emplace_back(*text);
  g_strfreev(list);
  return texts;
}

// Borrows the key file, which must outlive it. Errors are not asked for, so a flag that is missing
// or malformed reads as false.
class EntryKeys {
 public:
  explicit EntryKeys(GKeyFile* keys) : keys_(keys) {}

  std::string Text(const char* key) const {
    return TakeText(g_key_file_get_string(keys_, G_KEY_FILE_DESKTOP_GROUP, key, nullptr));
  }
  std::string Translated(const char* key) const {
    return TakeText(g_key_file_get_locale_string(keys_, G_KEY_FILE_DESKTOP_GROUP, key, nullptr, nullptr));
  }
  bool Flag(const char* key) const {
    return g_key_file_get_boolean(keys_, G_KEY_FILE_DESKTOP_GROUP, key, nullptr);
  }
  std::vector<std::string> List(const char* key) const {
    return TakeList(g_key_file_get_string_list(keys_, G_KEY_FILE_DESKTOP_GROUP, key, nullptr, nullptr));
  }
  // Null when the key is missing: a list that is there and empty says something.
  std::optional<std::vector<std::string>> ListIfThere(const char* key) const {
    // List gives an empty vector for a missing key and for an empty one alike, so the key's
    // presence is asked for first.
    if (!g_key_file_has_key(keys_, G_KEY_FILE_DESKTOP_GROUP, key, nullptr)) return std::nullopt;
    return List(key);
  }

 private:
  GKeyFile* keys_;
};

std::optional<DesktopEntry> Refuse(EntryRefusal::Kind kind, std::string reason, EntryRefusal* refusal) {
  if (refusal) *refusal = {kind, std::move(reason)};
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadSmallFile(const std::string& file, std::size_t limit, std::string& fault) {
  // O_NONBLOCK lets the open of a pipe without a writer return at once, and O_NOCTTY keeps a
  // terminal from becoming the program's own. The checks below then look at the descriptor, not
  // the path, so they hold for the very file that is read.
  const FileDescriptor descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  struct stat status {};
  if (descriptor.Get() < 0 || fstat(descriptor.Get(), &status) != 0) {
    fault = std::strerror(errno);
    return std::nullopt;
  }
  if (!S_ISREG(status.st_mode)) {
    fault = "it is not a regular file";
    return std::nullopt;
  }
  if (static_cast<std::size_t>(status.st_size) > limit) {
    fault = "it is larger than " + std::to_string(limit / 1024) + " KB";
    return std::nullopt;
  }
  // One more than the limit, so that a file that grew meanwhile is still seen to be too large.
  std::string content(static_cast<std::size_t>(status.st_size) + 1, '\0');
  std::size_t filled = 0;
  // A read may bring less than asked, so it goes on until the end shows: a file of 10 bytes has a
  // buffer of 11, and after 10 bytes a last read of 1 returns 0.
  while (filled < content.size()) {
    const ssize_t got = read(descriptor.Get(), content.data() + filled, content.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      fault = std::strerror(errno);
      return std::nullopt;
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
    if (filled > limit) {
      fault = "it is larger than " + std::to_string(limit / 1024) + " KB";
      return std::nullopt;
    }
  }
  // Drops the spare byte, and more if the file shrank after its size was taken.
  content.resize(filled);
  return content;
}

std::vector<std::string> CurrentDesktops() {
  return TakeList(g_strsplit(BorrowText(g_getenv("XDG_CURRENT_DESKTOP")).c_str(), ":", 0));
}

// Without addresses, `viewer --new %u` gives "viewer" and "--new"; with one address, that becomes
// a third argument.
std::optional<std::vector<std::string>> ArgumentsOf(const DesktopEntry& entry, const std::string& file,
                                                    const std::vector<std::string>& addresses) {
  return ExpandExecLine(entry.command,
                        {.addresses = addresses, .icon = entry.icon, .name = entry.name, .entryFile = file});
}

DesktopEntryReader::DesktopEntryReader() : desktops_(CurrentDesktops()) {}

std::optional<DesktopEntry> DesktopEntryReader::Read(const std::string& file, EntryRefusal* refusal) const {
  using enum EntryRefusal::Kind;
  std::string fault;
  const std::optional<std::string> content = ReadSmallFile(file, kLargestFile, fault);
  // Only a failed read asks whether the path is still there, which tells a file that went from one
  // that cannot be read. The fault's text was taken before, so this call cannot change it.
  if (!content)
    return Refuse(access(file.c_str(), F_OK) == 0 ? kUnreadable : kGone, "it cannot be read: " + fault,
                  refusal);
  const KeyFilePtr keyFile = NewKeyFile();
  // The desktop group must come first: a key file that has it after another group is refused too.
  if (!g_key_file_load_from_data(keyFile.get(), content->data(), content->size(), G_KEY_FILE_NONE, nullptr) ||
      TakeText(g_key_file_get_start_group(keyFile.get())) != G_KEY_FILE_DESKTOP_GROUP)
    return Refuse(kDeclined, "it is no desktop entry", refusal);
  const EntryKeys keys(keyFile.get());
  if (keys.Text(G_KEY_FILE_DESKTOP_KEY_TYPE) != G_KEY_FILE_DESKTOP_TYPE_APPLICATION)
    return Refuse(kDeclined, "it is no application", refusal);
  const std::string tryExec = keys.Text(G_KEY_FILE_DESKTOP_KEY_TRY_EXEC);
  if (!tryExec.empty() && !IsInstalled(tryExec))
    return Refuse(kDeclined, "the program " + QuotedForLog(tryExec) + " that it tries is not installed",
                  refusal);
  // Hidden, NoDisplay and the desktop lists refuse nothing here; they are only recorded, for the
  // caller to judge.
  DesktopEntry entry{.name = keys.Translated(G_KEY_FILE_DESKTOP_KEY_NAME),
                     .description = keys.Translated(G_KEY_FILE_DESKTOP_KEY_COMMENT),
                     .icon = keys.Translated(G_KEY_FILE_DESKTOP_KEY_ICON),
                     .command = keys.Text(G_KEY_FILE_DESKTOP_KEY_EXEC),
                     .folder = keys.Text(G_KEY_FILE_DESKTOP_KEY_PATH),
                     .mimeTypes = keys.List(G_KEY_FILE_DESKTOP_KEY_MIME_TYPE),
                     .hidden = keys.Flag(G_KEY_FILE_DESKTOP_KEY_HIDDEN),
                     .noDisplay = keys.Flag(G_KEY_FILE_DESKTOP_KEY_NO_DISPLAY),
                     .showsHere = ShowsHere(keys.ListIfThere(G_KEY_FILE_DESKTOP_KEY_ONLY_SHOW_IN),
                                            keys.List(G_KEY_FILE_DESKTOP_KEY_NOT_SHOW_IN)),
                     .terminal = keys.Flag(G_KEY_FILE_DESKTOP_KEY_TERMINAL),
                     .busActivatable = keys.Flag(G_KEY_FILE_DESKTOP_KEY_DBUS_ACTIVATABLE)};
  // An entry without a command is taken, with no program checked. It must return here, since
  // ArgumentsOf answers null for an empty line and the entry would be refused as malformed.
  if (entry.command.empty()) return entry;
  // The start's own reading of the line, with what it fills in for an app.
  const std::optional<std::vector<std::string>> arguments = ArgumentsOf(entry, file);
  if (!arguments)
    return Refuse(kDeclined, "its command line " + QuotedForLog(entry.command) + " is malformed", refusal);
  // There is a first argument to look at, since ExpandExecLine answers null when a line names no
  // program.
  if (!IsInstalled(arguments->front()))
    return Refuse(kDeclined, "its program " + QuotedForLog(arguments->front()) + " is not installed",
                  refusal);
  return entry;
}

// Thousands of entries may name a few programs, each looked for in every folder of PATH.
bool DesktopEntryReader::IsInstalled(const std::string& program) const {
  if (program.empty()) return false;
  // Held during the search as well, so that two threads asking for one program do not both search
  // for it, nor does one read the placeholder that the other has just put in.
  const std::lock_guard lock(programsLock_);
  const auto [known, isNew] = programs_.try_emplace(program);
  // A new name starts as false and gets its answer here. Misses are kept like finds, so a hundred
  // entries naming one absent program cost one search.
  if (isNew) known->second = !TakeText(g_find_program_in_path(program.c_str())).empty();
  return known->second;
}

// The first of the current desktops that either list names decides; an OnlyShowIn, even an empty one, keeps
// it from the others.
bool DesktopEntryReader::ShowsHere(const std::optional<std::vector<std::string>>& onlyIn,
                                   const std::vector<std::string>& notIn) const {
  for (const std::string& desktop : desktops_) {
    // NotShowIn is asked first, so a desktop in both lists is kept out. Order matters across
    // desktops too: with "ubuntu:GNOME", OnlyShowIn ubuntu and NotShowIn GNOME, ubuntu decides and
    // the entry shows.
    if (Contains(notIn, desktop)) return false;
    if (onlyIn && Contains(*onlyIn, desktop)) return true;
  }
  return !onlyIn;
}

}  // namespace orvanta
