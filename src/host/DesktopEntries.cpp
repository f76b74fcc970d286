#include "host/DesktopEntries.h"

#include <gio/gdesktopappinfo.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <set>
#include <thread>

#include "host/GLib.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> EntryFilesIn(const std::string& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
       !error && it != end; it.increment(error)) {
    std::error_code unreadable;
    if (it->path().extension() == ".desktop" && it->is_regular_file(unreadable)) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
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
  for (const std::string& folder : folders) {
    for (const fs::path& file : EntryFilesIn(folder)) {
      const std::string id = file.stem();
      if (id != OneLine(id) || !seen.insert(id).second) continue;
      if (std::optional<App> app = ReadEntry(id, file, withSessionBus)) apps.push_back(std::move(*app));
    }
  }
  return apps;
}

// Connecting would block the engine's thread, and a bus that is slow to answer would empty the list.
bool SessionBusRuns() { return SessionBusKnown(); }

// A bus that does not answer may never do so: the attempt is left to itself.
bool SessionBusIsDeaf(std::chrono::milliseconds patience) {
  if (!SessionBusKnown()) return false;
  const std::string address = TakeText(g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, nullptr));
  if (address.empty()) return false;
  auto connected = std::make_shared<std::promise<void>>();
  std::future<void> answered = connected->get_future();
  std::thread([address, connected] {
    const auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                         G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
    if (GDBusConnection* bus =
            g_dbus_connection_new_for_address_sync(address.c_str(), flags, nullptr, nullptr, nullptr)) {
      g_object_unref(bus);
    }
    connected->set_value();
  }).detach();
  return answered.wait_for(patience) == std::future_status::timeout;
}

}  // namespace orvanta
