#include "host/DesktopEntries.h"

#include <gio/gdesktopappinfo.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>

#include "host/GLib.h"
#include "host/LinkedFolderWalk.h"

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

// In the order of their paths.
std::vector<EntryFile> EntryFilesIn(const std::string& folder) {
  std::vector<EntryFile> found;
  LinkedFolderWalk walk(nullptr, [&](const LinkedFolderWalk::Folder& at, const fs::directory_entry& entry) {
    const fs::path path = at.below / entry.path().filename();
    std::error_code unreadable;
    if (path.extension() == ".desktop" && entry.is_regular_file(unreadable))
      found.push_back({entry.path(), IdOf(path), at.throughLink});
  });
  walk.Walk(folder);
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.file < b.file; });
  return found;
}

// The bus name is the ID, which then must be a well-known name.
bool IsBusActivatable(GDesktopAppInfo* entry, const std::string& id) {
  const bool asked = g_desktop_app_info_get_boolean(entry, G_KEY_FILE_DESKTOP_KEY_DBUS_ACTIVATABLE);
  return asked && g_dbus_is_name(id.c_str()) && !g_dbus_is_unique_name(id.c_str());
}

std::optional<App> ReadEntry(const std::string& id, const fs::path& file, bool withSessionBus) {
  const GObjectPtr<GDesktopAppInfo> entry(g_desktop_app_info_new_from_filename(file.c_str()));
  if (!entry) return std::nullopt;
  GAppInfo* info = G_APP_INFO(entry.get());
  if (g_desktop_app_info_get_is_hidden(entry.get()) || !g_app_info_should_show(info)) return std::nullopt;
  App app{.id = id,
          .name = OneLine(BorrowText(g_app_info_get_name(info))),
          .description = OneLine(BorrowText(g_app_info_get_description(info))),
          .icon = TakeText(g_desktop_app_info_get_string(entry.get(), G_KEY_FILE_DESKTOP_KEY_ICON)),
          .entryFile = file,
          .command = BorrowText(g_app_info_get_commandline(info)),
          .busActivatable = IsBusActivatable(entry.get(), id)};
  if (app.command.empty() && (!app.busActivatable || !withSessionBus)) return std::nullopt;
  if (app.name.empty()) app.name = id;
  return app;
}

// Whether the session names a bus. Without one GIO would try to start a bus of its own.
bool SessionBusKnown() {
  const std::string runtime = BorrowText(g_getenv("XDG_RUNTIME_DIR"));
  return !BorrowText(g_getenv("DBUS_SESSION_BUS_ADDRESS")).empty() ||
         (!runtime.empty() && g_file_test((runtime + "/bus").c_str(), G_FILE_TEST_EXISTS));
}

}  // namespace

std::string UsersProfileFolder() { return DataFolders("orvanta").front(); }

std::vector<std::string> SystemAppFolders() { return DataFolders("applications"); }

std::vector<App> ReadDesktopEntries(const std::vector<std::string>& folders, bool withSessionBus) {
  std::vector<App> apps;
  std::set<std::string> seen;
  // Older versions gave an app its file name, and each name to the first file of that name.
  std::set<std::string> formerlySeen;
  for (const std::string& folder : folders) {
    const std::vector<EntryFile> entries = EntryFilesIn(folder);
    std::vector<std::string> formerIDs;
    for (const EntryFile& entry : entries) {
      const std::string former = entry.file.stem();
      const bool showed =
          !entry.throughLink && former == OneLine(former) && formerlySeen.insert(former).second;
      formerIDs.push_back(showed && former != entry.id ? former : "");
    }
    const auto take = [&](bool direct) {
      for (std::size_t i = 0; i < entries.size(); ++i) {
        const EntryFile& entry = entries[i];
        if (entry.IsDirect() != direct || entry.id != OneLine(entry.id) || !seen.insert(entry.id).second)
          continue;
        std::optional<App> app = ReadEntry(entry.id, entry.file, withSessionBus);
        if (!app) continue;
        app->formerID = formerIDs[i];
        apps.push_back(std::move(*app));
      }
    };
    // "a-b.desktop" had its ID before "a/b.desktop" was given the same one.
    take(true);
    take(false);
  }
  return apps;
}

// Connecting would block the engine's thread, and a bus that is slow to answer would empty the list.
bool SessionBusRuns() { return SessionBusKnown(); }

}  // namespace orvanta
