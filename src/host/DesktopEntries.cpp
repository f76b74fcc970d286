#include "host/DesktopEntries.h"

#include <fcntl.h>
#include <gio/gdesktopappinfo.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "host/FileDescriptor.h"
#include "host/GLib.h"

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

// Links to folders are followed, as a desktop does, but no folder is read twice: a loop of links would never
// end, and two links to one folder would list its entries twice. The real folders are read first, so that a
// link never gives their entries other IDs, and names are taken in order, so that of two links to one folder
// the same one always counts.
class EntryWalk {
 public:
  explicit EntryWalk(const fs::path& folder) {
    if (!IsNew(folder)) return;
    Read(folder, {}, false);
    for (std::size_t i = 0; i < links_.size(); ++i) {
      const auto [link, below] = links_[i];
      if (IsNew(link)) Read(link, below, true);
    }
    std::sort(found_.begin(), found_.end(), [](const auto& a, const auto& b) { return a.file < b.file; });
  }

  // In the order of their paths.
  std::vector<EntryFile> Found() && { return std::move(found_); }

 private:
  bool IsNew(const fs::path& folder) {
    struct stat status {};
    return stat(folder.c_str(), &status) == 0 && read_.insert({status.st_dev, status.st_ino}).second;
  }

  void Read(const fs::path& folder, const fs::path& below, bool throughLink) {
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
      entries.push_back(*it);
    }
    std::sort(entries.begin(), entries.end());
    for (const fs::directory_entry& entry : entries) {
      const fs::path path = below / entry.path().filename();
      std::error_code unreadable;
      if (entry.is_directory(unreadable)) {
        const bool isLink = entry.is_symlink(unreadable);
        if (isLink && !throughLink) {
          links_.emplace_back(entry.path(), path);
        } else if (IsNew(entry.path())) {
          Read(entry.path(), path, throughLink || isLink);
        }
      } else if (path.extension() == ".desktop" && entry.is_regular_file(unreadable)) {
        found_.push_back({entry.path(), IdOf(path), throughLink});
      }
    }
  }

  std::set<std::pair<dev_t, ino_t>> read_;
  // Below the real folders, to be read once they all have been.
  std::vector<std::pair<fs::path, fs::path>> links_;
  std::vector<EntryFile> found_;
};

std::vector<EntryFile> EntryFilesIn(const std::string& folder) { return EntryWalk(folder).Found(); }

constexpr const char* kApplicationInterface = "org.freedesktop.Application";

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

// Without a folder of its own, a program starts where the user's files are, not in ours.
struct WorkingFolder {
  explicit WorkingFolder(GDesktopAppInfo* entry)
      : named(!TakeText(g_desktop_app_info_get_string(entry, G_KEY_FILE_DESKTOP_KEY_PATH)).empty()),
        home(BorrowText(g_get_home_dir())) {}

  // Runs in the child, between fork and exec, after the change to the entry's own folder.
  static void Enter(gpointer self) {
    const auto* folder = static_cast<const WorkingFolder*>(self);
    // A home that cannot be entered leaves the program where it was.
    if (!folder->named) (void)chdir(folder->home.c_str());
  }

  bool named;
  std::string home;
};

// The program must neither read the script nor write among its answers.
bool Launch(GDesktopAppInfo* entry, GList* addresses, int flags, pid_t* pid) {
  const FileDescriptor nothing(open("/dev/null", O_RDONLY | O_CLOEXEC));
  const FileDescriptor log(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1));
  WorkingFolder folder(entry);
  const auto started = [](GDesktopAppInfo*, GPid child, gpointer out) { *static_cast<pid_t*>(out) = child; };
  return g_desktop_app_info_launch_uris_as_manager_with_fds(
      entry, addresses, nullptr, static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | flags), WorkingFolder::Enter,
      &folder, started, pid, nothing.Get(), log.Get(), -1, nullptr);
}

// GIO would hand an entry that asks for the bus to the bus whenever one runs, and then there is no process.
GObjectPtr<GDesktopAppInfo> EntryForSpawning(const std::string& entryFile) {
  GObjectPtr<GDesktopAppInfo> entry(g_desktop_app_info_new_from_filename(entryFile.c_str()));
  if (!entry || !g_desktop_app_info_has_key(entry.get(), G_KEY_FILE_DESKTOP_KEY_DBUS_ACTIVATABLE))
    return entry;
  const std::unique_ptr<GKeyFile, decltype(&g_key_file_unref)> keys(g_key_file_new(), g_key_file_unref);
  if (!g_key_file_load_from_file(keys.get(), entryFile.c_str(), G_KEY_FILE_KEEP_TRANSLATIONS, nullptr))
    return {};
  g_key_file_remove_key(keys.get(), G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_DBUS_ACTIVATABLE,
                        nullptr);
  return GObjectPtr<GDesktopAppInfo>(g_desktop_app_info_new_from_keyfile(keys.get()));
}

// Whether the session names a bus. Without one GIO would try to start a bus of its own.
bool SessionBusKnown() {
  const std::string runtime = BorrowText(g_getenv("XDG_RUNTIME_DIR"));
  return !BorrowText(g_getenv("DBUS_SESSION_BUS_ADDRESS")).empty() ||
         (!runtime.empty() && g_file_test((runtime + "/bus").c_str(), G_FILE_TEST_EXISTS));
}

// The user's session bus, when one runs.
GObjectPtr<GDBusConnection> SessionBus() {
  if (!SessionBusKnown()) return {};
  GObjectPtr<GDBusConnection> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr));
  if (!bus) return {};
  // By default the end of the bus would end the home too.
  g_dbus_connection_set_exit_on_close(bus.get(), false);
  return g_dbus_connection_is_closed(bus.get()) ? GObjectPtr<GDBusConnection>() : std::move(bus);
}

// As the freedesktop rules derive it: "org.example.App-2" has "/org/example/App_2".
std::string ObjectPathOf(const std::string& busName) {
  std::string path = "/" + busName;
  std::replace(path.begin(), path.end(), '.', '/');
  std::replace(path.begin(), path.end(), '-', '_');
  return path;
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

std::optional<pid_t> LaunchDesktopEntry(const std::string& entryFile) {
  const GObjectPtr<GDesktopAppInfo> entry = EntryForSpawning(entryFile);
  pid_t pid = 0;
  if (!entry || !Launch(entry.get(), nullptr, G_SPAWN_DO_NOT_REAP_CHILD, &pid) || pid <= 0)
    return std::nullopt;
  return pid;
}

// Connecting would block the engine's thread, and a bus that is slow to answer would empty the list.
bool SessionBusRuns() { return SessionBusKnown(); }

void ActivateOnSessionBus(const std::string& busName, std::function<void(bool started)> done) {
  const GObjectPtr<GDBusConnection> bus = SessionBus();
  if (!bus) return done(false);
  using Done = std::function<void(bool)>;
  const auto answered = [](GObject* bus, GAsyncResult* result, gpointer data) {
    const std::unique_ptr<Done> done(static_cast<Done*>(data));
    GError* error = nullptr;
    GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, &error);
    if (reply) g_variant_unref(reply);
    if (error) g_error_free(error);
    (*done)(reply != nullptr);
  };
  GVariantBuilder platformData;
  g_variant_builder_init(&platformData, G_VARIANT_TYPE_VARDICT);
  g_dbus_connection_call(bus.get(), busName.c_str(), ObjectPathOf(busName).c_str(), kApplicationInterface,
                         "Activate", g_variant_new("(a{sv})", &platformData), nullptr, G_DBUS_CALL_FLAGS_NONE,
                         -1, nullptr, answered, new Done(std::move(done)));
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
