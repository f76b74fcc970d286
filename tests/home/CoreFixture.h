#pragma once

#include <optional>
#include <string>
#include <vector>

#include "home/HomeWidget.h"
#include "host/DesktopHost.h"
#include "support/EngineFixture.h"

namespace orvanta {

using Lines = std::vector<std::string>;

// The core on the real host, with tiny scenes in place of the bundled ones and parts that only note what they
// are asked. Scenes can hold a <WallpaperController>, <DeskController>, <Drawer>, <DockMenu> and a
// <Listener>, which notes the keys it hears.
class CoreFixture : public EngineFixture {
 protected:
  explicit CoreFixture(HomeAppConfig config = {});
  ~CoreFixture() override;

  // Writes a scene whose page holds this; under "root/" it is bundled, under "theme/" the theme's.
  std::string WriteScene(const std::string& file, const std::string& content = "") const;
  std::string ThemePath(const std::string& file) const { return ":" + files.path() + "/theme/" + file; }
  // Loads the main scene, and forgets what the parts noted meanwhile.
  void Start();
  void Signal(int signal) { home->Android_OnAgentChanged(signal); }
  void StoreOption(const std::string& key, const std::string& value);

  // What the parts, and Note, have noted since the last call.
  Lines TakeNotes();
  template <class... Args>
  void Note(Event<Args...>& event, const std::string& name) {
    event.RegisterEventHandler(
        home->mainPage, [this, name](const Args&... args) { AddNote((name + ... + (" " + Show(args)))); });
  }
  void AddNote(std::string note);
  // The host's request log, a line for each call.
  Lines TakeRequests();

  std::optional<DesktopHost> host;
  std::optional<HomeApplication> home;

 private:
  static std::string Show(int number) { return std::to_string(number); }
  static std::string Show(const LayerRef& layer) { return layer.GetName(); }
  static std::string Show(const std::string& text) { return text; }
  static std::string Show(const PackageRecord& record) { return record.appID + "=" + record.appName; }
  template <class T>
  static std::string Show(const std::vector<T>& list) {
    std::string text;
    for (const T& entry : list) text += "[" + Show(entry) + "]";
    return text;
  }
};

}  // namespace orvanta
