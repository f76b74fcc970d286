#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/FileStamp.h"
#include "host/HostContext.h"
#include "host/apps/AppCatalog.h"
#include "host/apps/FolderWatcher.h"
#include "host/apps/IconTheme.h"
#include "host/starting/AppStarter.h"
#include "host/starting/Tasks.h"
#include "host/system/GLibThread.h"
#include "host/system/SessionBus.h"
#include "host/system/WorkThreads.h"

namespace orvanta {

// Lists, starts and uninstalls apps. Wherever an ID is taken, a shortcut's stands for its app.
class Apps {
 public:
  Apps(HostContext& context, AppCatalog catalog);
  // Nothing reports once this begins, and it waits for no walk: the watchers go first, which lets a scan that
  // waits for its watches go on at once; then the GLib thread stops, and the scans and starts under way are
  // waited for together, a second at most, and left behind.
  ~Apps() {
    watcher_.reset();
    iconWatcher_.reset();
    glib_.Stop();
  }

  const AppCatalog& Catalog() const { return catalog_; }
  // Null when the app is not installed.
  const App* Find(const std::string& id) const;
  // The app list as the home reads it. Every app on it then has a launcher position.
  std::string ListText();
  // In UTF-8. An app that is missing goes by its ID.
  std::string NameOf(const std::string& id) const;
  // As the home takes it, and as a scene does: there a system icon ends in ".icn".
  std::string IconOf(const std::string& id);
  std::string ImageOf(const std::string& id);

  // `from` is the screen point that a sample app's card grows out of.
  void Start(const std::string& id, Vec2 from = {kScreenWidth / 2, kScreenHeight / 2});
  // Hands a link to the user's default handler; a toast tells when it cannot be opened.
  void Open(const std::string& address);
  // Closes the card; the app stays among the running ones.
  void ReturnToHome();
  std::vector<std::string> Running() { return tasks_.Running(); }
  void End(const std::string& appID);

  bool IsUninstallable(const std::string& id) const;
  void Uninstall(const std::string& id);
  // Reads the app folders on a thread of its own, and tells the home what changed once that is done. Asked
  // while a scan runs, it makes one more scan follow, however often it is asked.
  void Rescan();
  // Whether a scan that was asked for has yet to be applied.
  bool IsScanning() const { return scanning_; }
  // Waits up to `limit` for the scans that were asked for, and applies what they found: for the start, and
  // for a caller that must see the result before it goes on.
  void AwaitScan(std::chrono::milliseconds limit);

 private:
  void StartScan();
  // On the engine's thread, when a scan has handed over what it found.
  void TakeScan();
  void Apply(std::unique_ptr<AppScan> scan);
  // Tells the home, unless it has yet to start.
  void Tell(const AppChanges& changes);
  std::string AppBehind(const std::string& id) const;
  std::string SystemIconPath(const std::string& icon);
  std::string SystemIconFile(const std::string& path);
  void Spawn(const App& app);
  void OnTaskEnded();
  void Activate(const App& app);
  // What the watcher of those tells of folders that it cannot watch goes to the log.
  std::function<void(const std::string&)> TellUnwatched(const char* what);
  // The icon's file or theme is watched from now on, until the next refresh.
  void WatchIcon(const std::string& icon);
  // One line in the log, which names the app, its entry and the reason, and the toast.
  void TellCannotStart(const std::string& appID, const std::string& entryFile, const std::string& reason);
  bool CanShow(const std::string& icon, const std::string& file);
  // Pictures in use show what their files hold now.
  void RefreshIcons();

  // First, so that it outlives what reports through it.
  GLibThread glib_;
  HostContext& context_;
  AppCatalog catalog_;
  IconTheme iconTheme_;
  // The icon names behind the paths that were handed out. A name can hold anything, so a path is its index.
  std::vector<std::string> systemIcons_;
  std::unordered_map<std::string, std::size_t> systemIconIndexes_;
  // By file, why it cannot be drawn, or "" when it can.
  struct Drawable {
    FileStamp stamp;
    std::string fault;
  };
  std::unordered_map<std::string, Drawable> drawableIcons_;
  std::optional<FolderWatcher> iconWatcher_;
  bool themesWatched_ = false;
  // Of the icons named by their files.
  std::set<std::string> iconFolders_;
  Tasks tasks_{glib_, [this] { context_.mailbox.Post([this] { OnTaskEnded(); }); }};
  // Used on the GLib thread only.
  SessionBus bus_;
  AppStarter starter_{context_.mailbox, glib_, threads_};
  std::optional<FolderWatcher> watcher_;
  // Of the entry files that were passed over, why, as the log said last.
  std::unordered_map<std::string, std::string> toldPassedOver_;
  // The folders that hold more folders than are read, as the log said last.
  std::set<std::string> toldCrowded_;
  bool started_ = false;
  bool scanning_ = false;
  bool scanAgain_ = false;
  // What a scan found, until the engine's thread takes it.
  std::mutex foundLock_;
  std::condition_variable foundReady_;
  std::unique_ptr<AppScan> found_;
  // The scans' and the starts', which wait on file systems. Last, so that it goes first: they hand over to
  // the others.
  WorkThreads threads_;
};

}  // namespace orvanta
