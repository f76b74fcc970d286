// Start-up, keys and the end of each step; options, themes and prompts.
#include "host/DesktopHost.h"

#include "engine/Encoding.h"
#include "engine/Registry.h"
#include "home/HomeAppConst.h"
#include "host/StarterHome.h"
#include "host/apps/DesktopEntries.h"
#include "host/screens/Texts.h"

namespace orvanta {
namespace {

constexpr const char* kMainScene = "/host/main.qvf";
constexpr int kDeviceTimer = 1;
constexpr double kDeviceCheckMs = 30000;
// An answer can ask for another; what is left after that many rounds waits for the next step.
constexpr int kMaxMailRounds = 8;
constexpr double kReloadMs = 500;
constexpr const char* kStoreLayer = "HostStore";
constexpr int kStoreTimer = 1;
// The wait between two tries of a store that takes no changes. It doubles after each try that finds it still
// taking none, and after each reload that a try brought and that the store did not take either.
constexpr double kFirstStoreTryMs = 250;

}  // namespace

DesktopHost::DesktopHost(Engine& engine, const HostOptions& options)
    : context(engine, options.profileFolder, options.wake),
      apps(context, AppCatalog(options.appFolders, options.sampleApps)) {
  Profile& profile = context.profile;
  // Once, in the transaction that stores the new version, and before anything else reads the stores. The
  // folders are read anew for it: the first scan may not have told every app yet, and what it misses here it
  // would miss for good.
  if (profile.db.FormerVersion() < Database::kPathIDsVersion)
    profile.RenameApps(FormerAppIDs(options.appFolders));
  if (profile.db.IsNew() && options.starterHome) LayOutStarterHome(profile, apps.Catalog());
  profile.objects.DeleteUnused();
  for (const auto& [key, value] : options.options) profile.SetOption(key, value);
  if (!options.theme.empty() && !settings.StoreTheme(options.theme)) {
    throw std::runtime_error("there is no theme or folder named " + options.theme);
  }
  if (!profile.db.Commit()) throw ProfileError(profile.db.Failure());

  Registry& registry = engine.GetRegistry();
  registry.AddHandler("HostEmptyPlace_OnLongPress",
                      [this](const LayerRef&, const MessageArgs&) { OnEmptyPlaceHeld(); });
  registry.AddHandler("HostSensors_OnTimer",
                      [this](const LayerRef&, const MessageArgs&) { device.OnSensorTimer(); });
  registry.AddHandler("HostDevice_OnTimer",
                      [this](const LayerRef&, const MessageArgs&) { device.CheckBattery(); });
  // The step that follows tries it, outside any transaction. The timer is quiet: a try runs in one frame, and
  // leaves the engine asleep.
  registry.AddHandler("HostStore_OnTimer",
                      [this](const LayerRef&, const MessageArgs&) { storeTryIsDue_ = true; });
}

void DesktopHost::Start(HostCallbacks& home) {
  context.Connect(home);
  if (!context.engine.LoadMainScene(kMainScene)) throw std::runtime_error("the main scene cannot be loaded");
  for (int signal : {AGENT_CREATE, AGENT_START, AGENT_RESUME}) context.Signal(signal);
}

void DesktopHost::FinishStep(DeskState desks) {
  desks_ = desks;
  for (int round = 0; round < kMaxMailRounds && !context.mailbox.IsEmpty(); ++round) {
    for (const Mailbox::Task& task : context.mailbox.Drain()) context.engine.Dispatch(task);
  }
  // The finger that called up a prompt or a card must not go on moving the home beneath it.
  if (!std::exchange(coveredHome_, CoversHome()) && coveredHome_) context.engine.CancelTouch();
  appWidgets.Update(desks == DeskState::kAtRest && menus.IsHomeGroup());
  Commit();
}

// What the home shows is what is stored. A change that cannot be stored is taken back on the screen too, by a
// reload; where what the reload writes cannot be stored either, or what shows came from the copy of a store
// that another program holds, the store is tried now and then, and reloaded from once it takes changes.
void DesktopHost::Commit() {
  Engine& engine = context.engine;
  Database& db = context.profile.db;
  if (engine.IsAsleep()) reloadEnd_ = 0;
  // The store took what the last reload wrote: the next trouble is tried as often as the first.
  if (reloadWasTry_ && !waitsForStore_ && engine.Now() >= reloadEnd_) {
    reloadWasTry_ = false;
    storeTryMs_ = 0;
  }
  if (!db.Commit()) {
    // A reload writes too, as may the home that sets itself up after it: if that fails as well, another
    // reload now would not help.
    if (engine.Now() < reloadEnd_) {
      OnReloadNotStored();
    } else {
      reloadIsDue_ = true;
    }
    // After a reload that the store's return brought, nothing that the user did was lost.
    if (!reloadWasTry_ || reloadIsDue_) {
      context.Toast(db.WasLocked()     ? "toast_store_in_use"
                    : db.DiskWasFull() ? "toast_disk_full"
                                       : "toast_not_saved");
    }
  } else if (db.IsInUse() && !toldInUse_) {
    context.Toast("toast_store_in_use");
  }
  toldInUse_ = db.IsInUse();
  reloadWhenStoreIsBack_ |= db.AnsweredFromCopy();
  if (db.IsInUse() || reloadWhenStoreIsBack_) WaitForStore();

  const bool tried = std::exchange(storeTryIsDue_, false) && waitsForStore_;
  const bool storeIsBack = tried && db.StoreEmptyChange();
  if (storeIsBack) {
    context.screen.Find(kStoreLayer).KillTimer(kStoreTimer);
    waitsForStore_ = false;
    reloadIsDue_ |= std::exchange(reloadWhenStoreIsBack_, false);
  } else if (tried) {
    WaitLongerForStore();
  }
  // What cannot be read would load as an empty home, in which the stored items then seem to collide.
  if (reloadIsDue_ && db.IsReadable()) Reload(storeIsBack);
}

// The screen shows a change that the store does not have.
void DesktopHost::Reload(bool storeIsBack) {
  reloadIsDue_ = false;
  reloadWasTry_ = storeIsBack;
  apps.Rescan();
  context.Signal(AGENT_THEME_APPLIED);
  const bool stored = context.profile.db.Commit();
  reloadEnd_ = context.engine.Now() + kReloadMs;
  if (!stored || context.profile.db.AnsweredFromCopy()) OnReloadNotStored();
}

void DesktopHost::OnReloadNotStored() {
  reloadWhenStoreIsBack_ = true;
  // A store that takes a small change but not a reload's would otherwise have the home reload for ever.
  if (reloadWasTry_ && !waitsForStore_) WaitLongerForStore();
  WaitForStore();
}

void DesktopHost::WaitForStore() {
  if (std::exchange(waitsForStore_, true)) return;
  if (storeTryMs_ == 0) storeTryMs_ = kFirstStoreTryMs;
  context.screen.Find(kStoreLayer).SetQuietTimer(kStoreTimer, storeTryMs_);
}

// Whatever keeps the store from taking changes, a lock or a full or failing disk, may last for hours.
void DesktopHost::WaitLongerForStore() {
  storeTryMs_ = std::min(2 * storeTryMs_, kLongestStoreWaitMs);
  if (waitsForStore_) context.screen.Find(kStoreLayer).SetQuietTimer(kStoreTimer, storeTryMs_);
}

bool DesktopHost::CoversHome() const {
  return context.prompts.Current() || !context.screen.CardApp().empty();
}

bool DesktopHost::HandleKey(int key) {
  if (key != KEY_HOME && key != KEY_BACK && key != KEY_MENU) return ShowsCardOnly();
  if (!CoversHome()) {
    // The home sees MENU first, as any key, and closes its quick menu or ends an edit before the menu opens.
    if (key == KEY_MENU) {
      context.mailbox.Post([this] {
        if (!CoversHome()) menus.OpenOptionMenu();
      });
    }
    return false;
  }

  context.engine.Dispatch([&] {
    const Prompt* prompt = context.prompts.Current();
    if (key == KEY_BACK && prompt) {
      context.prompts.Cancel();
    } else if (key == KEY_MENU) {
      // A text prompt is modal and keeps what was typed; a list goes as it came, and a card stays.
      if (prompt && !prompt->IsText()) context.prompts.Close();
    } else {
      context.prompts.Close();
      apps.ReturnToHome();
    }
  });
  return true;
}

// The press passed through the desks. Layers further back, such as a room's icons, may still start a drag.
void DesktopHost::OnEmptyPlaceHeld() {
  if (desks_ != DeskState::kAtRest || !menus.IsHomeGroup()) return;
  context.mailbox.Post([this] {
    if (!CoversHome() && !context.engine.GetDraggingObject()) menus.OpenAddMenu();
  });
}

std::string DesktopHost::Android_GetOptionValue(Text key) { return Utf8ToCp949(context.profile.Option(key)); }

std::string DesktopHost::Android_GetCurrentThemeFile(Text partName) { return settings.ThemeFile(partName); }

bool DesktopHost::Agent_FallBackToDefaultTheme() { return settings.FallBackToDefault(); }

std::string DesktopHost::Android_GetWidgetFile(Text widgetID) {
  // Only a home with a gauge looks at the battery, in a frame of its own that wakes nothing unless the
  // battery changed, and the gauge need not wait for a change.
  if (widgetID == kBatteryWidgetID) {
    context.screen.Find("HostDevice").SetQuietTimer(kDeviceTimer, kDeviceCheckMs);
    context.mailbox.Post([this] { device.ReportBattery(); });
  }
  for (const BuiltInWidget& widget : BuiltInWidgets()) {
    if (widget.id == widgetID) return widget.scene;
  }
  return "";
}

std::string DesktopHost::Android_GetLocalString(Text key) { return Utf8ToCp949(LocalText(key)); }

std::string DesktopHost::Agent_GetQuickMenuTitle(int captionID) {
  return Utf8ToCp949(QuickMenuText(captionID));
}

void DesktopHost::Android_RequestToast(int messageID) {
  requests.Add(__func__, {messageID});
  context.screen.ShowToast(ToastText(messageID));
}

void DesktopHost::Android_ShowToast(Text key) {
  requests.Add(__func__, {key});
  context.Toast(key);
}

void DesktopHost::Agent_SetOptionMenuVisible(int group) { menus.SetGroup(group); }

void DesktopHost::Android_ShowContextMenu() {
  requests.Add(__func__);
  menus.OpenAddMenu();
}

void DesktopHost::Agent_ShowIconSetting(Text appID) {
  requests.Add(__func__, {appID});
  menus.OpenIconChoice(appID);
}

int DesktopHost::Android_InputText(Text title, Text initialText, int minLength, int maxLength) {
  requests.Add(__func__, {Cp949ToUtf8(title), Cp949ToUtf8(initialText), minLength, maxLength});
  const int id = ++lastRequestID_;
  const auto answer = [this, id](const std::string& text) {
    context.Home().Android_OnTextInputed(id, Utf8ToCp949(text));
  };
  context.prompts.Open({.title = Cp949ToUtf8(title),
                        .onAnswer = answer,
                        .initialText = Cp949ToUtf8(initialText),
                        .minLength = minLength,
                        .maxLength = maxLength});
  return id;
}

void DesktopHost::Android_ShowCommonDialog(int dialogID, Text title, const std::vector<std::string>& items) {
  Prompt prompt{.title = Cp949ToUtf8(title)};
  std::vector<HostRequest::Argument> arguments{dialogID, prompt.title};
  for (const std::string& item : items) {
    const auto choose = [this, dialogID, index = static_cast<int>(prompt.choices.size())] {
      context.Home().Android_OnDialogSelected(dialogID, index);
    };
    prompt.choices.push_back({Cp949ToUtf8(item), choose});
    arguments.emplace_back(Cp949ToUtf8(item));
  }
  requests.Add(__func__, std::move(arguments));
  context.prompts.Open(std::move(prompt));
}

}  // namespace orvanta
