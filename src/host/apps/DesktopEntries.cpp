#include "host/apps/DesktopEntries.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "host/apps/DesktopEntryReader.h"
#include "host/apps/LinkedFolderWalk.h"
#include "host/system/GLib.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

// An entry file as found below an applications folder.
struct EntryFile {
  fs::path file;
  // Its path below the folder, less ".desktop", with "/" made "-".
  std::string id;
  // Older versions neither followed links to folders nor gave a subfolder's entry more than its file name.
  bool throughLink = false;

  bool IsDirect() const { return id == file.stem(); }
};

std::string IdOf(fs::path below) {
  std::string id = below.replace_extension().generic_string();
  std::replace(id.begin(), id.end(), '/', '-');
  return id;
}

// In the order of their paths: the regular files, and with `withIrregular` a pipe or a device of that name
// too, an entry that cannot be read, which the log tells; never a link that leads nowhere, which is none.
// `crowded` hears whether folders below were left out.
std::vector<EntryFile> EntryFilesIn(const std::string& folder, bool* crowded = nullptr,
                                    bool withIrregular = false) {
  std::vector<EntryFile> found;
  LinkedFolderWalk walk(nullptr, [&](const LinkedFolderWalk::Folder& at, const fs::directory_entry& entry) {
    const fs::path path = at.below / entry.path().filename();
    std::error_code unreadable;
    if (path.extension() == ".desktop" &&
        (withIrregular ? entry.exists(unreadable) : entry.is_regular_file(unreadable)))
      found.push_back({entry.path(), IdOf(path), at.throughLink});
  });
  const bool whole = walk.Walk(folder);
  if (crowded) *crowded = !whole;
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.file < b.file; });
  return found;
}

// The file that counts for each ID, once each: the earlier folder's, and within a folder one directly in it,
// since "a-b.desktop" had its ID before "a/b.desktop" was given the same one. An ID counts even when its file
// is then refused, so that a hidden entry of the user's hides the system's.
std::vector<EntryFile> EntryFilesThatCount(const std::vector<std::string>& folders, EntriesLeftOut* leftOut) {
  std::vector<EntryFile> counting;
  std::set<std::string> seen;
  for (const std::string& folder : folders) {
    bool crowded = false;
    const std::vector<EntryFile> entries = EntryFilesIn(folder, &crowded, true);
    if (crowded && leftOut) leftOut->crowded.push_back(folder);
    for (const bool direct : {true, false}) {
      for (const EntryFile& entry : entries) {
        if (entry.IsDirect() == direct && entry.id == OneLine(entry.id) && seen.insert(entry.id).second)
          counting.push_back(entry);
      }
    }
  }
  return counting;
}

// The bus name is the ID, which then must be a well-known name.
bool IsBusActivatable(const DesktopEntry& entry, const std::string& id) {
  return entry.busActivatable && g_dbus_is_name(id.c_str()) && !g_dbus_is_unique_name(id.c_str());
}

std::optional<App> ReadEntry(const DesktopEntryReader& reader, const std::string& id, const fs::path& file,
                             bool withSessionBus, EntriesLeftOut* leftOut) {
  EntryRefusal refusal;
  const std::optional<DesktopEntry> entry = reader.Read(file, &refusal);
  // An entry that went between the walk and the reading is no news, nor one that declines to show.
  if (!entry && refusal.kind == EntryRefusal::Kind::kUnreadable && leftOut)
    leftOut->passedOver.emplace_back(file, refusal.reason);
  if (!entry || entry->hidden || entry->noDisplay || !entry->showsHere) return std::nullopt;
  App app{.id = id,
          .name = OneLine(entry->name),
          .description = OneLine(entry->description),
          .icon = entry->icon,
          .entryFile = file,
          .command = entry->command,
          .busActivatable = IsBusActivatable(*entry, id)};
  if (app.command.empty() && (!app.busActivatable || !withSessionBus)) return std::nullopt;
  if (app.name.empty()) app.name = id;
  return app;
}

}  // namespace

std::string UsersProfileFolder() { return DataFolders("orvanta").front(); }

std::vector<std::string> SystemAppFolders() { return DataFolders("applications"); }

std::vector<App> ReadDesktopEntries(const std::vector<std::string>& folders, bool withSessionBus,
                                    EntriesLeftOut* leftOut, std::stop_token stop) {
  const DesktopEntryReader reader;
  std::vector<App> apps;
  for (const EntryFile& entry : EntryFilesThatCount(folders, leftOut)) {
    if (stop.stop_requested()) break;
    std::optional<App> app = ReadEntry(reader, entry.id, entry.file, withSessionBus, leftOut);
    if (app) apps.push_back(std::move(*app));
  }
  return apps;
}

std::vector<std::pair<std::string, std::string>> DesktopEntryFiles(const std::vector<std::string>& folders) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const EntryFile& entry : EntryFilesThatCount(folders, nullptr))
    files.emplace_back(entry.id, entry.file);
  return files;
}

// Older versions gave an entry its file name less ".desktop", and each name to the first file of that name in
// the order of their paths, the folders in their order; they read subfolders but not linked folders. The last
// of them already gave a subfolder's entry its path ID, and kept a stored name that was an app's ID as it
// was: where the two readings of a name differ, that last one is what the user saw, and the name stays.
std::map<std::string, std::string> FormerAppIDs(const std::vector<std::string>& folders) {
  std::map<std::string, std::string> idNow;
  std::set<std::string> listed;
  for (const App& app : ReadDesktopEntries(folders, true)) {
    idNow.emplace(app.entryFile, app.id);
    listed.insert(app.id);
  }
  std::map<std::string, std::string> renamed;
  std::set<std::string> seen;
  for (const std::string& folder : folders) {
    for (const EntryFile& entry : EntryFilesIn(folder)) {
      const std::string former = entry.file.stem();
      if (entry.throughLink || former != OneLine(former) || listed.contains(former) ||
          !seen.insert(former).second)
        continue;
      const auto now = idNow.find(entry.file);
      if (now != idNow.end() && now->second != former) renamed.emplace(former, now->second);
    }
  }
  return renamed;
}

}  // namespace orvanta
