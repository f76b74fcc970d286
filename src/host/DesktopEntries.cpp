#include "host/DesktopEntries.h"

#include <fcntl.h>
#include <gio/gdesktopappinfo.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "host/FileDescriptor.h"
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

std::optional<App> ReadEntry(const std::string& id, const fs::path& file) {
  const GObjectPtr<GDesktopAppInfo> entry(g_desktop_app_info_new_from_filename(file.c_str()));
  if (!entry) return std::nullopt;
  GAppInfo* info = G_APP_INFO(entry.get());
  if (g_desktop_app_info_get_is_hidden(entry.get()) || !g_app_info_should_show(info)) return std::nullopt;

  const std::string name = OneLine(BorrowText(g_app_info_get_name(info)));
  return App{.id = id,
             .name = name.empty() ? id : name,
             .description = OneLine(BorrowText(g_app_info_get_description(info))),
             .icon = TakeText(g_desktop_app_info_get_string(entry.get(), G_KEY_FILE_DESKTOP_KEY_ICON)),
             .entryFile = file,
             .command = BorrowText(g_app_info_get_commandline(info))};
}

// The program must neither read the script nor write among its answers.
bool Launch(GDesktopAppInfo* entry, GList* addresses, int flags, pid_t* pid) {
  const FileDescriptor nothing(open("/dev/null", O_RDONLY | O_CLOEXEC));
  const FileDescriptor log(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1));
  const auto started = [](GDesktopAppInfo*, GPid child, gpointer out) { *static_cast<pid_t*>(out) = child; };
  return g_desktop_app_info_launch_uris_as_manager_with_fds(
      entry, addresses, nullptr, static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | flags), nullptr, nullptr,
      started, pid, nothing.Get(), log.Get(), -1, nullptr);
}

}  // namespace

std::string UsersProfileFolder() { return DataFolders("orvanta").front(); }

std::vector<std::string> SystemAppFolders() { return DataFolders("applications"); }

std::vector<App> ReadDesktopEntries(const std::vector<std::string>& folders) {
  std::vector<App> apps;
  std::set<std::string> seen;
  for (const std::string& folder : folders) {
    for (const fs::path& file : EntryFilesIn(folder)) {
      const std::string id = file.stem();
      if (id != OneLine(id) || !seen.insert(id).second) continue;
      if (std::optional<App> app = ReadEntry(id, file)) apps.push_back(std::move(*app));
    }
  }
  return apps;
}

std::optional<pid_t> LaunchDesktopEntry(const std::string& entryFile) {
  const GObjectPtr<GDesktopAppInfo> entry(g_desktop_app_info_new_from_filename(entryFile.c_str()));
  pid_t pid = 0;
  if (!entry || !Launch(entry.get(), nullptr, G_SPAWN_DO_NOT_REAP_CHILD, &pid) || pid <= 0)
    return std::nullopt;
  return pid;
}

bool OpenInDefaultHandler(const std::string& address) {
  const std::string scheme = BorrowText(g_uri_peek_scheme(address.c_str()));
  if (scheme.empty()) return false;
  const GObjectPtr<GAppInfo> handler(g_app_info_get_default_for_uri_scheme(scheme.c_str()));
  if (!handler || !G_IS_DESKTOP_APP_INFO(handler.get())) return false;
  std::string argument = address;
  GList addresses{argument.data(), nullptr, nullptr};
  pid_t pid = 0;
  return Launch(G_DESKTOP_APP_INFO(handler.get()), &addresses, 0, &pid);
}

}  // namespace orvanta
