#pragma once

#include <string>
#include <string_view>

#include "support/HomeFixture.h"

namespace orvanta {

// The engine with every class and no home, as under --scene. Errors in the log are expected here.
class SceneRig final : public EngineFixture {
 public:
  explicit SceneRig(bool designTime = false);
  ~SceneRig() override { log.clear(); }

  // Loads the document and uses it a little; false when it does not load.
  bool Play(std::string_view document);

  using EngineFixture::engine;

 private:
  void TestBody() override {}
};

// The whole home, with the starter items.
class HomeRig final : public HomeFixture {
 public:
  HomeRig();
  ~HomeRig() override { log.clear(); }

  // Starts with a bundled theme in which the document replaces one file, and uses the home a little.
  void PlayThemePart(const std::string& theme, const std::string& file, std::string_view document);
  // Each line is a digit, which picks one of the signals that come with a list, and then that list.
  void PlayLists(const std::string& theme, std::string_view lines);

 private:
  void TestBody() override {}
  void Start(const std::string& theme);
  void OpenLauncher();
  void DragFromTo(Vec2 from, Vec2 to);
  // A few long frames go through what would take many short ones.
  void Skip(double milliseconds);
};

}  // namespace orvanta
