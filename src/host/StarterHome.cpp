#include "host/StarterHome.h"

#include "home/HomeAppConst.h"
#include "host/apps/SampleApps.h"

namespace orvanta {
namespace {

constexpr const char* kFolderDesk = "com.kelvo.quandrix.folderDesk";

// Sample apps are named by key. Those that are not installed are left out.
class Starter {
 public:
  using Keys = std::initializer_list<const char*>;

  Starter(Profile& profile, const AppCatalog& catalog) : profile_(profile), catalog_(catalog) {}

  void Row(int desk, int row, Keys keys) {
    int column = 0;
    for (const std::string& app : Installed(keys))
      profile_.items.AddToDesk(desk, ++column, row, ITEM_APP, app);
  }

  void Fill(Store store, const std::string& container, Keys keys) {
    for (const std::string& app : Installed(keys)) profile_.items.Append(store, container, ITEM_APP, app);
  }

  void Folder(int desk, int column, int row, const char* name, Keys keys) {
    const std::string id = profile_.objects.Add({.type = ITEM_FOLDER, .name = name});
    profile_.items.AddToDesk(desk, column, row, ITEM_FOLDER, id);
    Fill(Store::kFolder, id, keys);
  }

  void FolderDeskFolder(const char* name, Keys keys) {
    Fill(Store::kExtra, profile_.items.Append(Store::kExtra, kFolderDesk, EXT_ITEM_FOLDER, "", name), keys);
  }

 private:
  std::vector<std::string> Installed(Keys keys) const {
    std::vector<std::string> apps;
    for (const char* key : keys) {
      if (catalog_.Find(SampleAppID(key))) apps.push_back(SampleAppID(key));
    }
    return apps;
  }

  Profile& profile_;
  const AppCatalog& catalog_;
};

}  // namespace

void LayOutStarterHome(Profile& profile, const AppCatalog& catalog) {
  profile.SetOption("common:DeskCount", "3");
  profile.SetOption("common:ScreenIndicator", "1");
  profile.SetOption("common:DeskTransition", "Cube");
  // In the middle the handle is clear of the search bar.
  profile.SetOption("common:DockbarHandlePosition", "1");

  Starter starter(profile, catalog);
  profile.items.AddToDesk(1, 1, 1, ITEM_EXT_WIDGET, WIDGET_ID_SEARCH);
  profile.items.AddToDesk(1, 2, 2, ITEM_EXT_WIDGET, WIDGET_ID_CLOCK);
  starter.Row(1, 4, {"browser", "mail", "camera"});
  starter.Folder(1, 4, 4, "Tools", {"calculator", "compass", "recorder", "files", "alarm"});
  // The top row stays free: as the folder desk, this desk is lifted by its folders.
  starter.Row(2, 2, {"maps", "weather", "notes"});
  starter.Row(2, 3, {"phone", "contacts", "messages", "calendar"});
  starter.Row(3, 1, {"music", "video", "gallery", "radio"});
  starter.Row(3, 2, {"books", "games"});
  starter.Fill(Store::kDock, "", {"phone", "messages", "music"});

  // A line's number is its place in the list, so the clock comes last.
  starter.Fill(Store::kExtra, kTextDeskContainer, {"phone", "messages", "browser", "camera", "music"});
  profile.items.Append(Store::kExtra, kTextDeskContainer, ITEM_EXT_WIDGET, WIDGET_ID_CLOCK);
  starter.FolderDeskFolder("Everyday", {"mail", "calendar", "maps", "notes", "weather", "alarm"});
  starter.FolderDeskFolder("Leisure", {"video", "gallery", "books", "games"});
}

}  // namespace orvanta
