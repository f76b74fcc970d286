#include "host/apps/SampleApps.h"

#include "home/HomeAppConst.h"

namespace orvanta {
namespace {

struct Sample {
  const char* key;
  const char* name;
  const char* description;
};

constexpr Sample kSamples[] = {
    {"alarm", "Alarm", "Wake up on time"},
    {"books", "Books", "A shelf in your pocket"},
    {"browser", "Browser", "Find your way around the web"},
    {"calculator", "Calculator", "Sums, large and small"},
    {"calendar", "Calendar", "Your days at a glance"},
    {"camera", "Camera", "Catch the moment"},
    {"compass", "Compass", "Always know where north is"},
    {"contacts", "Contacts", "Everyone you know"},
    {"files", "Files", "Everything in its place"},
    {"fitness", "Fitness", "Every step counts"},
    {"gallery", "Gallery", "Your pictures and albums"},
    {"games", "Games", "Five more minutes"},
    {"mail", "Mail", "Letters without stamps"},
    {"maps", "Maps", "From here to there"},
    {"market", "Market", "Discover something new"},
    {"messages", "Messages", "Keep the conversation going"},
    {"music", "Music", "Songs for every hour"},
    {"notes", "Notes", "Write it down"},
    {"phone", "Phone", "Make and take calls"},
    {"radio", "Radio", "Tune in"},
    {"recorder", "Recorder", "Keep what was said"},
    {"settings", "Settings", "Make the phone your own"},
    {"video", "Video", "Films and clips"},
    {"weather", "Weather", "Sun or umbrella"},
};

}  // namespace

std::string SampleAppID(const std::string& key) {
  if (key == "phone") return APP_ID_PHONE;
  if (key == "contacts") return APP_ID_CONTACTS;
  if (key == "messages") return APP_ID_MESSAGE;
  // Not "com.orvanta.": shortcut buttons take that prefix for a command that stays inside the home.
  return "org.orvanta." + key;
}

std::string BundledIcon(const std::string& key) { return "/apps/icons/" + key + ".png"; }

std::string LargeIcon(const std::string& bundledIcon) {
  return bundledIcon.substr(0, bundledIcon.rfind('.')) + "@2x.png";
}

std::vector<App> SampleApps() {
  std::vector<App> apps;
  for (const auto& [key, name, description] : kSamples) {
    apps.push_back({SampleAppID(key), name, description, BundledIcon(key)});
  }
  return apps;
}

std::vector<App> UnlistedApps() {
  return {
      {APP_ID_SEARCH, "Search", "Look for anything", BundledIcon("search")},
      {APP_ID_OPEN_LAUNCHER, "Apps", "Opens the launcher", BundledIcon("default")},
      {APP_ID_OPEN_HOME_NORMAL, "Home", "Goes to the normal home", BundledIcon("default")},
      {APP_ID_OPEN_HOME_ANOTHER, "Other home", "Goes to the other home", BundledIcon("default")},
  };
}

}  // namespace orvanta
