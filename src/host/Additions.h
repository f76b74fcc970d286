#pragma once

#include <span>
#include <string>

#include "host/AppWidgets.h"
#include "host/Apps.h"

namespace orvanta {

inline constexpr char kBatteryWidgetID[] = "com.orvanta.battery";

// A widget that is a scene of the home's own.
struct BuiltInWidget {
  const char* id;
  const char* name;
  const char* iconKey;
  // "" when the theme brings it.
  const char* scene;
};

std::span<const BuiltInWidget> BuiltInWidgets();

// A folder that the host fills when it is opened.
struct LiveFolderSource {
  const char* id;
  const char* name;
  std::vector<std::string> (*list)(Apps& apps);
};

std::span<const LiveFolderSource> LiveFolderSources();

// The icon of a folder or live folder, as it rests or with an item held over it.
std::string FolderIconPath(const Profile& profile, const std::string& folderID, bool open);

// Makes new things and offers them to the current desk. Each function answers the thing's ID, or "" when it
// was refused, and then leaves nothing of it in the profile.
class Additions {
 public:
  Additions(HostContext& context, Apps& apps, AppWidgets& appWidgets)
      : context_(context), apps_(apps), appWidgets_(appWidgets) {}

  std::string AddFolder();
  std::string AddLiveFolder(const LiveFolderSource& source);
  std::string AddShortcut(const std::string& appID);
  // By the ID of a built-in widget or of a kind of app widget.
  std::string AddWidget(const std::string& id);

 private:
  std::string Offer(const StoredObject& object);

  HostContext& context_;
  Apps& apps_;
  AppWidgets& appWidgets_;
};

}  // namespace orvanta
