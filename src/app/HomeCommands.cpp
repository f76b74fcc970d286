/*
 * Registers the script commands and queries that act on the home by way of DesktopHost. Commands
 * change something and answer nothing; queries hand back JSON, often just the ID of what was added
 * or stored. Wrong input that is caught here is thrown as ScriptError. The handlers keep
 * references into the host and look at its state when a script line runs, so the host has to
 * outlive the script's last command.
 */
#include "app/HomeCommands.h"

#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "app/Script.h"
#include "engine/Encoding.h"
#include "home/HomeAppConst.h"
#include "home/Util.h"
#include "host/DesktopHost.h"
#include "host/screens/Texts.h"

namespace orvanta {
namespace {

Json IdAnswer(const std::string& id) { return {{"id", id}}; }

// In a list of pairs the names are for people, and so in the home's code page; IDs stay as they are.
std::string ToHomeList(int signal, const std::string& text) {
  // Splitting at tabs lets the names be converted without touching the IDs beside them. Names
  // stand at the even places from 2 on: of five fields, 2 and 4 are converted, while 0, 1 and 3
  // pass through.
  const bool hasNames = signal == AGENT_UPDATE_PACKAGE_LIST || signal == AGENT_PACKAGE_CHANGED;
  if (!hasNames || Utf8ToCp949(text) == text) return text;
  std::vector<std::string> fields = Util::SplitStringWithTab(text);
  for (std::size_t i = 2; i < fields.size(); i += 2) fields[i] = Utf8ToCp949(fields[i]);
  return JoinWithTabs(fields);
}

void AddPromptCommands(Script& script, Prompts& prompts) {
  script.AddCommand("choose LABEL", [&](const Words& words) {
    // The null test has to come first, since without an open prompt there is nothing to ask for
    // its kind.
    if (!prompts.Current() || prompts.Current()->IsText()) throw ScriptError("no list is open");
    if (!prompts.Choose(words.Text(0))) throw ScriptError("the list has no \"" + words.Text(0) + "\"");
  });
  script.AddCommand("answer TEXT", [&](const Words& words) {
    if (!prompts.Current() || !prompts.Current()->IsText()) throw ScriptError("no text prompt is open");
    prompts.Answer(words.Text(0));  // too short an answer leaves it open, as it does for the user
  });
}

// The scan runs on a thread of its own, and the frames go on meanwhile; the answer comes once the home has
// heard what changed, with the number of frames and the longest of them, in milliseconds of real time.
Json Rescan(DesktopHost& host, const std::function<void()>& runFrame) {
  using Clock = std::chrono::steady_clock;
  // Measured on the steady clock, since the script's clock moves by frames and cannot tell how
  // long the reading takes. The limit is looked at before each frame, so a frame under way is
  // finished first.
  constexpr std::chrono::seconds kPatience{60};
  host.apps.Rescan();
  const Clock::time_point end = Clock::now() + kPatience;
  int frames = 0;
  double longest = 0;
  // Headless, HomeContent::Poll sleeps for one frame time, about 16.7 ms, while the scan is on,
  // and that sleep counts towards the longest frame. A scan that is over before the first test
  // answers 0 frames and 0 ms.
  while (host.apps.IsScanning()) {
    const Clock::time_point start = Clock::now();
    if (start > end) throw ScriptError("the app folders were not read within a minute");
    runFrame();
    ++frames;
    longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return {{"frames", frames}, {"longest_frame_ms", longest}};
}

void AddSignalCommands(Script& script, DesktopHost& host, const std::function<void()>& runFrame) {
  script.AddCommand("set KEY VALUE",
                    [&](const Words& words) { host.settings.Set(words.Text(0), words.Text(1)); });
  script.AddCommand("theme NAME|DIR", [&](const Words& words) {
    if (!host.settings.ApplyTheme(words.Text(0)))
      throw ScriptError("there is no theme or folder named " + words.Text(0));
  });
  script.AddCommand("signal N [TEXT]", [&](const Words& words) {
    const int signal = words.Integer(0);
    if (words.Count() == 1) return host.context.Signal(signal);
    host.context.Signal(signal, ToHomeList(signal, words.Unescaped(1)));
  });
  script.AddCommand("command N", [&](const Words& words) { host.menus.SendCommand(words.Integer(0)); });
  // `runFrame` is captured by value: it refers to a parameter of AddHomeCommands, which is gone by
  // the time that a script line runs. The host outlives that call and can be held by reference.
  script.AddQuery("rescan", [&host, runFrame](const Words&) { return Rescan(host, runFrame); });
}

void AddDeviceCommands(Script& script, Device& device) {
  script.AddCommand("missed TYPE N", [&](const Words& words) {
    const int type = words.Integer(0);
    if (type != kMissedMessages && type != kMissedCalls)
      throw ScriptError("TYPE is 1 for messages or 2 for calls");
    device.SetMissed(type, words.Integer(1));
  });
  script.AddCommand("battery PLUG LEVEL",
                    [&](const Words& words) { device.SetBattery(words.Integer(0), words.Integer(1)); });
  script.AddCommand("tilt ROLL PITCH",
                    [&](const Words& words) { device.Tilt(words.Number(0), words.Number(1)); });
  script.AddCommand("flick in", [&](const Words&) { device.Flick(true); });
  script.AddCommand("flick out", [&](const Words&) { device.Flick(false); });
}

void AddAddCommands(Script& script, Additions& additions) {
  script.AddQuery("add folder", [&](const Words&) { return IdAnswer(additions.AddFolder()); });
  script.AddQuery("add shortcut APP",
                  [&](const Words& words) { return IdAnswer(additions.AddShortcut(words.Text(0))); });
  script.AddQuery("add widget ID",
                  [&](const Words& words) { return IdAnswer(additions.AddWidget(words.Text(0))); });
}

// A script may name a folder or an app widget of its own, which then comes to exist.
const std::string& EnsureObject(Profile& profile, int type, const std::string& id) {
  // An object that exists is used as it is, whatever its type, so naming one twice adds it once.
  if (profile.objects.Find(id)) return id;
  if (type == ITEM_FOLDER) profile.objects.Add({id, type, LocalText("folder_name")});
  if (type == ITEM_LIVE_FOLDER)
    profile.objects.Add({id, type, LiveFolderSources()[0].name, LiveFolderSources()[0].id});
  // An ID that is also the ID of a widget kind makes a widget of that kind; another ID gets the
  // last kind in the list. Types besides these three add no object.
  if (type == ITEM_WIDGET)
    profile.objects.Add({id, type, "", FindAppWidgetKind(id) ? id : AppWidgetKinds().back().id});
  return id;
}

void AddStoreCommands(Script& script, Profile& profile) {
  // EnsureObject runs while the arguments are worked out, so the object is there before the item
  // that refers to it.
  script.AddQuery("store desk DESK COL ROW TYPE REF", [&](const Words& words) {
    const int desk = words.Integer(0), column = words.Integer(1), row = words.Integer(2),
              type = words.Integer(3);
    return IdAnswer(
        profile.items.AddToDesk(desk, column, row, type, EnsureObject(profile, type, words.Text(4))));
  });
  // The dock is a single list, hence the empty container. REF goes in as given, with no object
  // made for it.
  script.AddQuery("store dock TYPE REF", [&](const Words& words) {
    return IdAnswer(profile.items.Append(Store::kDock, "", words.Integer(0), words.Text(1)));
  });
  script.AddQuery("store folder FOLDER TYPE REF", [&](const Words& words) {
    const int type = words.Integer(1);
    const std::string& folder = EnsureObject(profile, ITEM_FOLDER, words.Text(0));
    return IdAnswer(profile.items.Append(Store::kFolder, folder, type, words.Text(2)));
  });
  // The words come as NAME and then REF, but Append takes the reference before the name, so words
  // 3 and 2 change places.
  script.AddQuery("store extra CONTAINER TYPE NAME REF", [&](const Words& words) {
    return IdAnswer(
        profile.items.Append(Store::kExtra, words.Text(0), words.Integer(1), words.Text(3), words.Text(2)));
  });
  script.AddQuery("store launcher APP POSITION", [&](const Words& words) {
    profile.SetLauncherPosition(words.Text(0), words.Integer(1));
    return IdAnswer(words.Text(0));
  });
}

// The fields depend on the store: only a desk item has a cell, and only an extra has a name. A
// desk's number is kept as text in the container, so "2" is answered as 2.
Json DescribeItem(Store store, const StoredItem& item) {
  Json json = IdAnswer(item.id);
  if (store == Store::kDesk)
    json.update({{"desk", std::atoi(item.container.c_str())}, {"col", item.x}, {"row", item.y}});
  json["type"] = item.type;
  if (store == Store::kExtra) json["name"] = item.name;
  json["ref"] = item.ref;
  return json;
}

Json DescribeList(const Profile& profile, Store store) {
  Json list = Json::array();
  for (const StoredItem& item : profile.items.ListAll(store)) list.push_back(DescribeItem(store, item));
  return list;
}

// `known` are the containers to list even when they are empty.
Json DescribeContainers(const Profile& profile, Store store, const std::vector<std::string>& known = {}) {
  Json containers = Json::object();
  // An ID in `known` starts with an empty array, so an empty folder is still listed. Another
  // container comes into being as null when its first item turns up, and push_back makes an array
  // of that.
  for (const std::string& id : known) containers[id] = Json::array();
  for (const StoredItem& item : profile.items.ListAll(store))
    containers[item.container].push_back(DescribeItem(store, item));
  return containers;
}

Json DescribeRequests(const std::vector<HostRequest>& requests) {
  Json list = Json::array();
  for (const HostRequest& request : requests) {
    // A call is one flat array, the function's name and then its arguments, each keeping the JSON
    // type of what the variant holds.
    Json call = Json::array({request.function});
    for (const auto& argument : request.arguments)
      std::visit([&](const auto& value) { call.push_back(value); }, argument);
    list.push_back(std::move(call));
  }
  return list;
}

Json DescribeState(DesktopHost& host) {
  Profile& profile = host.context.profile;
  return {{"desk", host.appWidgets.CurrentDesk()},
          {"items", DescribeList(profile, Store::kDesk)},
          {"dock", DescribeList(profile, Store::kDock)},
          {"folders", DescribeContainers(profile, Store::kFolder, profile.objects.Folders())},
          {"extra", DescribeContainers(profile, Store::kExtra)},
          {"launcher", profile.LauncherPositions()},
          {"requests", DescribeRequests(host.requests.Take())}};
}

}  // namespace

void AddHomeCommands(Script& script, DesktopHost& host, std::function<void()> runFrame) {
  AddPromptCommands(script, host.context.prompts);
  AddSignalCommands(script, host, runFrame);
  AddDeviceCommands(script, host.device);
  AddAddCommands(script, host.additions);
  AddStoreCommands(script, host.context.profile);
  script.AddQuery("state", [&](const Words&) { return DescribeState(host); });
}

}  // namespace orvanta
