/*
 * Creates folders, shortcuts and widgets and hands them to the home, which may refuse them.
 * Folders and shortcuts go through Offer: the object is stored first, then offered by its ID, and
 * deleted again on refusal. Widgets take another path, either to AppWidgets or to a callback whose
 * effect is read from the stored items.
 */
#include "host/Additions.h"

#include "home/HomeAppConst.h"
#include "host/screens/Texts.h"

namespace orvanta {
namespace {

// These numbers are passed to Android_OnFolderCreated as they stand.
enum FolderKind { kNormalFolder = 1, kLiveFolder = 2 };

constexpr BuiltInWidget kBuiltInWidgets[] = {
    {WIDGET_ID_CLOCK, "Clock", "alarm", ""},
    {WIDGET_ID_SEARCH, "Search", "search", ""},
    {kBatteryWidgetID, "Battery", "settings", "/widgets/battery/battery.qvf"},
    {"com.orvanta.task", "Tasks", "default", "/widgets/task/task.qvf"},
    {"com.orvanta.weather", "Weather", "weather", "/widgets/weather/weather.qvf"},
};

std::vector<std::string> AllApps(Apps& apps) {
  std::vector<std::string> ids;
  for (const App& app : apps.Catalog().Listed()) ids.push_back(app.id);
  return ids;
}

constexpr LiveFolderSource kLiveFolderSources[] = {
    {"all", "All apps", AllApps},
    {"running", "Running apps", [](Apps& apps) { return apps.Running(); }},
};

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run.
std::span<const BuiltInWidget> BuiltInWidgets() { return kBuiltInWidgets; }

std::span<const LiveFolderSource> LiveFolderSources() { return kLiveFolderSources; }

std::string FolderIconPath(const Profile& profile, const std::string& folderID, bool open) {
  const std::string chosen = profile.objects.ChosenIcon(folderID);
  // A chosen icon wins over all others, so such a folder looks the same open and closed.
  if (!chosen.empty()) return chosen;
  const std::string images = "*/shared/widgets/android/images/";
  const std::optional<StoredObject> folder = profile.objects.Find(folderID);
  // A live folder has one image for both states. An ID that is not found gets a normal folder's
  // image.
  if (folder && folder->type == ITEM_LIVE_FOLDER) return images + "ic_launcher_live_folder.png";
  return images + (open ? "ic_launcher_folder_open.png" : "ic_launcher_folder.png");
}

std::string Additions::AddFolder() { return Offer({.type = ITEM_FOLDER, .name = LocalText("folder_name")}); }

std::string Additions::AddLiveFolder(const LiveFolderSource& source) {
  // The source's ID is kept as the target, which ties the stored folder to what fills it.
  return Offer({.type = ITEM_LIVE_FOLDER, .name = source.name, .target = source.id});
}

std::string Additions::AddShortcut(const std::string& appID) {
  return Offer({.type = ITEM_SHORTCUT, .name = apps_.NameOf(appID), .target = appID});
}

std::string Additions::Offer(const StoredObject& object) {
  // The callbacks take only an ID, so the object must be in the store before it is offered.
  const std::string id = context_.profile.objects.Add(object);
  if (id.empty()) return "";
  HostCallbacks& home = context_.Home();
  const int kind = object.type == ITEM_LIVE_FOLDER ? kLiveFolder : kNormalFolder;
  const bool placed = object.type == ITEM_SHORTCUT ? home.Android_OnShortcutCreated(id)
                                                   : home.Android_OnFolderCreated(kind, id);
  // Without this a refused object would stay in the profile.
  if (!placed) context_.profile.objects.Delete(id);
  return placed ? id : "";
}

std::string Additions::AddWidget(const std::string& id) {
  // Kinds of app widget are looked up first, so only other IDs reach the callback below.
  if (const AppWidgetKind* kind = FindAppWidgetKind(id)) return appWidgets_.Add(*kind);
  // This callback has no answer; the store shows whether a desk took the widget.
  const int before = context_.profile.items.CountShowing(id);
  context_.Home().Android_OnOrvantaWidgetCreated(id);
  // The same widget may already be showing, so its presence alone proves nothing: going from 1 to
  // 2 means it was placed.
  return context_.profile.items.CountShowing(id) > before ? id : "";
}

}  // namespace orvanta
