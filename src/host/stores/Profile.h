#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/stores/Database.h"
#include "host/stores/ItemStore.h"
#include "host/stores/ObjectStore.h"

namespace orvanta {

// All that is kept between runs. Texts are UTF-8.
class Profile {
 public:
  // See Database.
  explicit Profile(const std::string& folder) : db(folder) {}

  // "" is the same as unset.
  std::string Option(const std::string& key);
  void SetOption(const std::string& key, const std::string& value);

  // Gives an app that has no position the next free one.
  int LauncherPosition(const std::string& appID);
  void SetLauncherPosition(const std::string& appID, int position);
  std::map<std::string, int> LauncherPositions();

  // The sample apps that the user has uninstalled.
  std::vector<std::string> UninstalledSamples();
  void MarkUninstalled(const std::string& appID);

  // Takes an app that is gone out of every store, and answers the shortcuts that went with it.
  std::vector<std::string> ForgetApp(const std::string& appID);
  // Rewrites what names an app by a former ID, the key, to name it by its ID now: items, shortcuts, launcher
  // positions and chosen icons. What already names the new ID keeps its position and icon.
  void RenameApps(const std::map<std::string, std::string>& formerIDs);
  // Deletes an object with the items that show it and, for a folder, those it holds.
  void ForgetObject(const std::string& id);

  Database db;
  ItemStore items{db};
  ObjectStore objects{db};
};

}  // namespace orvanta
