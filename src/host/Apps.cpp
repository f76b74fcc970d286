#include "host/Apps.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Encoding.h"
#include "engine/Media.h"
#include "engine/Paths.h"
#include "home/HomeAppConst.h"
#include "home/HomeAppUtil.h"
#include "host/apps/DesktopEntries.h"
#include "host/apps/LinkedFolderWalk.h"
#include "host/apps/SampleApps.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds kQuietTime{1500};
// At the start the home would rather show its apps when it first draws; what takes longer comes later.
constexpr std::chrono::milliseconds kFirstScanPatience{2000};
constexpr std::string_view kSystemIconPrefix = ":system-icon/";

std::string PairsText(const std::vector<App>& apps) {
  std::vector<std::string> fields{std::to_string(apps.size())};
  for (const App& app : apps) {
    const std::string name = Utf8ToCp949(app.name);
    fields.push_back(app.id);
    fields.push_back(name.empty() ? "?" : name);  // an empty field would shift all the others
  }
  return JoinWithTabs(fields);
}

}  // namespace

Apps::Apps(HostContext& context, AppCatalog catalog) : context_(context), catalog_(std::move(catalog)) {
  if (!catalog_.Folders().empty()) {
    watcher_.emplace(
        FolderWatcher::Reach::kTrees, kQuietTime, [this] { context_.mailbox.Post([this] { Rescan(); }); },
        TellUnwatched("apps"));
    iconWatcher_.emplace(
        FolderWatcher::Reach::kFolders, kQuietTime,
        [this] { context_.mailbox.Post([this] { RefreshIcons(); }); }, TellUnwatched("icons"));
  }
  Rescan();
  AwaitScan(kFirstScanPatience);
  started_ = true;
  context_.engine.GetPaths().SetIconResolver(
      [this](const std::string& path) { return SystemIconFile(path); });
}

// From whichever thread finds it, to the log on the engine's.
std::function<void(const std::string&)> Apps::TellUnwatched(const char* what) {
  return [this, what](const std::string& reason) {
    context_.mailbox.Post([this, what, reason] {
      context_.engine.GetLog().Print(
          Format("Warning: new or changed %s may be missed: %s", what, reason.c_str()));
    });
  };
}

std::string Apps::AppBehind(const std::string& id) const {
  if (catalog_.Find(id)) return id;
  const std::optional<StoredObject> object = context_.profile.objects.Find(id);
  return object && object->type == ITEM_SHORTCUT ? object->target : id;
}

const App* Apps::Find(const std::string& id) const { return catalog_.Find(AppBehind(id)); }

std::string Apps::ListText() {
  // The home goes on to ask for every app's icon and position.
  context_.profile.db.ExpectManyReads();
  for (const App& app : catalog_.Listed()) context_.profile.LauncherPosition(app.id);
  return PairsText(catalog_.Listed());
}

std::string Apps::NameOf(const std::string& id) const {
  if (const App* app = Find(id)) return app->name;
  const std::optional<StoredObject> object = context_.profile.objects.Find(id);
  return object ? object->name : id;
}

std::string Apps::IconOf(const std::string& id) {
  const std::string chosen = context_.profile.objects.ChosenIcon(id);
  if (!chosen.empty()) return chosen;
  const App* app = Find(id);
  if (!app) return BundledIcon(AppBehind(id) == id ? "default" : "shortcut");
  return app->IsBundled() ? app->icon : SystemIconPath(app->icon);
}

std::string Apps::ImageOf(const std::string& id) { return HomeAppUtil::ToImagePath(IconOf(id)); }

std::string Apps::SystemIconPath(const std::string& icon) {
  const auto [known, isNew] = systemIconIndexes_.try_emplace(icon, systemIcons_.size());
  if (isNew) systemIcons_.push_back(icon);
  return std::string(kSystemIconPrefix) + std::to_string(known->second);
}

std::string Apps::SystemIconFile(const std::string& path) {
  if (!path.starts_with(kSystemIconPrefix)) return "";
  const std::size_t index = std::strtoul(path.c_str() + kSystemIconPrefix.size(), nullptr, 10);
  if (index >= systemIcons_.size()) return "";
  const std::string& icon = systemIcons_[index];
  if (iconWatcher_) WatchIcon(icon);
  const std::string file = iconTheme_.Find(icon);
  const bool usable = !file.empty() && CanShow(systemIcons_[index], file);
  return usable ? file : context_.engine.GetPaths().BundledRoot() + BundledIcon("default");
}

// The themes' folders are read, and watched, only once an icon is looked up in them: entries that name their
// pictures' files need only those files' folders.
void Apps::WatchIcon(const std::string& icon) {
  const bool isNew = IconTheme::IsFile(icon)
                         ? iconFolders_.insert(std::filesystem::path(icon).parent_path().string()).second
                         : !std::exchange(themesWatched_, true);
  if (!isNew) return;
  std::vector<std::string> folders = themesWatched_ ? iconTheme_.Sources() : std::vector<std::string>{};
  folders.insert(folders.end(), iconFolders_.begin(), iconFolders_.end());
  iconWatcher_->Watch(folders);
}

// A file that cannot be drawn would leave an empty place where the app's icon belongs. Finding that out costs
// a decoding, so it is done again only for a file written anew, and told only when the answer changes.
bool Apps::CanShow(const std::string& icon, const std::string& file) {
  const FileStamp stamp = FileStamp::Of(file);
  const auto [known, isNew] = drawableIcons_.try_emplace(file);
  if (!isNew && known->second.stamp == stamp) return known->second.fault.empty();
  const std::string fault = context_.engine.GetMedia().CheckImage(file);
  const bool changed = isNew || fault != known->second.fault;
  known->second = {stamp, fault};
  if (fault.empty() || !changed) return fault.empty();
  std::string apps;
  for (const App& app : catalog_.Listed()) {
    if (!app.IsBundled() && app.icon == icon) apps += (apps.empty() ? "\"" : ", \"") + app.id + "\"";
  }
  // A shortcut may name an icon that no listed app has.
  if (apps.empty()) apps = "with the icon \"" + icon + "\"";
  context_.engine.GetLog().Print(
      Format("Warning: the app %s shows the default icon, since %s cannot be drawn: %s", apps.c_str(),
             file.c_str(), fault.c_str()));
  return false;
}

void Apps::RefreshIcons() {
  iconTheme_.Forget();
  // Watched anew before the files are looked at again, so that nothing written meanwhile is missed.
  themesWatched_ = false;
  iconFolders_.clear();
  context_.engine.RefreshIcons();
}

void Apps::Start(const std::string& id, Vec2 from) {
  const App* app = Find(id);
  if (!app) return context_.Toast("toast_not_installed");
  if (app->IsBundled()) {
    const bool homeWasInFront = context_.screen.CardApp().empty();
    tasks_.Add(app->id);
    context_.screen.OpenCard(*app, LargeIcon(IconOf(id)), from);
    if (homeWasInFront) context_.mailbox.Post([this] { context_.Signal(AGENT_PAUSE); });
  } else if (app->busActivatable && SessionBusRuns()) {
    Activate(*app);
  } else {
    Spawn(*app);
  }
}

void Apps::Spawn(const App& app) {
  starter_.Start(app.entryFile, [this, id = app.id](const Launched& launched) {
    if (launched.process <= 0) return TellCannotStart(id, launched.entryFile, launched.fault);
    tasks_.Add(id, launched.process);
    // The home counts its tasks now rather than at its next look.
    context_.Home().Android_OnResponseTaskInfo();
  });
}

// The bus starts the program, which is then none of ours: it is not among the tasks. An entry that has a
// command of its own is still worth trying when the bus cannot start it.
void Apps::Activate(const App& app) {
  const auto answered = [this, app](bool started) {
    if (started) return;
    context_.mailbox.Post([this, app] {
      if (!app.command.empty()) return Spawn(app);
      TellCannotStart(app.id, app.entryFile, "the session bus did not start it");
    });
  };
  glib_.Post([this, app, answered] { bus_.Activate(app.id, answered); });
}

void Apps::TellCannotStart(const std::string& appID, const std::string& entryFile,
                           const std::string& reason) {
  context_.engine.GetLog().Print(Format("Warning: the app \"%s\" could not be started from %s: %s",
                                        appID.c_str(), entryFile.c_str(), reason.c_str()));
  context_.Toast("toast_cannot_start");
}

// A link that no app takes is no fault of an app's.
void Apps::Open(const std::string& address) {
  starter_.Open(address, [this](const Launched& launched) {
    if (launched.process > 0) return;
    if (!launched.entryFile.empty()) {
      context_.engine.GetLog().Print(Format("Warning: the app \"%s\" could not open a link from %s: %s",
                                            fs::path(launched.entryFile).stem().c_str(),
                                            launched.entryFile.c_str(), launched.fault.c_str()));
    }
    context_.Toast("toast_cannot_open_link");
  });
}

// The home counts its tasks now rather than at its next look.
void Apps::OnTaskEnded() {
  tasks_.Collect();
  context_.Home().Android_OnResponseTaskInfo();
}

void Apps::ReturnToHome() {
  if (context_.screen.CardApp().empty()) return;
  context_.screen.CloseCard();
  context_.mailbox.Post([this] { context_.Signal(AGENT_RESUME); });
}

void Apps::End(const std::string& appID) {
  if (context_.screen.CardApp() == appID) ReturnToHome();
  tasks_.End(appID);
}

bool Apps::IsUninstallable(const std::string& id) const { return catalog_.IsUninstallable(AppBehind(id)); }

void Apps::Uninstall(const std::string& id) {
  if (!IsUninstallable(id)) return;
  const std::string appID = AppBehind(id);
  End(appID);
  context_.profile.MarkUninstalled(appID);
  Tell(catalog_.Forget(context_.profile.UninstalledSamples()));
}

void Apps::Rescan() {
  if (std::exchange(scanning_, true)) {
    scanAgain_ = true;
  } else {
    StartScan();
  }
}

// The folders are watched before they are read, so that nothing written meanwhile is missed; a folder below
// that lacks its watch gets one. Both walk trees, and the result is compared with the list shown, which is
// all kept off the engine's thread. The watches are added through a handle of the thread's own, so that
// quitting waits behind no walk, and the reading ends early once quitting begins.
void Apps::StartScan() {
  const bool withSessionBus = SessionBusRuns();
  std::optional<FolderWatcher::Handle> watcher;
  if (watcher_) watcher = watcher_->Share();
  threads_.Run([this, sources = catalog_.ScanSources(), withSessionBus, watcher, base = catalog_.Shown(),
                uninstalled = context_.profile.UninstalledSamples(),
                stop = threads_.Stopping()](const WorkThreads::Deliver& deliver) mutable {
    if (watcher) watcher->Watch(sources.folders);
    auto scan = std::make_unique<AppScan>(
        AppCatalog::Scan(sources, withSessionBus, std::move(uninstalled), std::move(base), stop));
    // What was read so far is not the list.
    if (stop.stop_requested()) return;
    deliver([&] {
      {
        const std::lock_guard lock(foundLock_);
        found_ = std::move(scan);
      }
      foundReady_.notify_all();
      context_.mailbox.Post([this] { TakeScan(); });
    });
  });
}

void Apps::AwaitScan(std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (scanning_) {
    std::unique_lock lock(foundLock_);
    if (!foundReady_.wait_until(lock, end, [this] { return found_ != nullptr; })) return;
    lock.unlock();
    TakeScan();
  }
}

void Apps::TakeScan() {
  std::unique_ptr<AppScan> scan;
  {
    const std::lock_guard lock(foundLock_);
    scan = std::move(found_);
  }
  if (scan) Apply(std::move(scan));
}

void Apps::Apply(std::unique_ptr<AppScan> scan) {
  // Told once, and again only when the reason changes.
  for (const auto& [file, fault] : scan->leftOut.passedOver) {
    if (std::exchange(toldPassedOver_[file], fault) == fault) continue;
    context_.engine.GetLog().Print(
        Format("Warning: the desktop entry %s is passed over: %s", file.c_str(), fault.c_str()));
  }
  std::set<std::string> crowded(scan->leftOut.crowded.begin(), scan->leftOut.crowded.end());
  for (const std::string& folder : crowded) {
    if (toldCrowded_.contains(folder)) continue;
    context_.engine.GetLog().Print(
        Format("Warning: the app folder %s holds more than %zu folders below it; those beyond them are "
               "neither read nor watched",
               folder.c_str(), LinkedFolderWalk::kMostFolders));
  }
  toldCrowded_ = std::move(crowded);
  const AppChanges changes = catalog_.Apply(*scan, context_.profile.UninstalledSamples());
  // The list that went, of thousands of apps perhaps, is freed where that holds no frame.
  threads_.Run([gone = std::shared_ptr<AppScan>(std::move(scan))](const WorkThreads::Deliver&) mutable {
    gone.reset();
  });
  Tell(changes);
  scanning_ = false;
  if (std::exchange(scanAgain_, false)) Rescan();
}

void Apps::Tell(const AppChanges& changes) {
  // What is missing at the start keeps its items: it may be on a disk that comes back.
  if (!started_) return;
  std::vector<std::string> removed;
  for (const App& app : changes.removed) removed.push_back(app.id);

  // The home hears first: a launcher that is being edited stores its positions, the removed app's among them.
  context_.Signal(AGENT_PACKAGE_REMOVED, removed);
  for (const App& app : changes.removed) {
    // An entry that is still there is hidden or without its program, perhaps only while it is upgraded.
    if (access(app.entryFile.c_str(), F_OK) == 0) continue;
    context_.Signal(AGENT_SHORTCUT_REMOVED, context_.profile.ForgetApp(app.id));
  }
  context_.Signal(AGENT_PACKAGE_ADDED, changes.added);
  if (!changes.changed.empty()) context_.Signal(AGENT_PACKAGE_CHANGED, PairsText(changes.changed));
  // An upgrade may write a new picture where the old one was, and an entry that stays as it was.
  RefreshIcons();
}

}  // namespace orvanta
