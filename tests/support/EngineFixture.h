#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/Media.h"
#include "engine/TimeSource.h"

namespace orvanta {

// Reads the sizes of PNG files, sets every character half an em wide (Hangul a whole one) and notes sounds.
class FakeMedia final : public Media {
 public:
  std::vector<std::string> sounds;

  std::optional<ImageSize> MeasureImage(const std::string& file) override;
  // A PNG without its end is cut off.
  std::string CheckImage(const std::string& file) override;
  FontId FindFont(const std::string&) override { return 0; }
  FontMetrics MeasureFont(FontId) override { return {0.9f, 0.2f}; }
  float Advance(FontId, char32_t character) override { return character < 0x1100 ? 0.5f : 1.0f; }
  float Kerning(FontId, char32_t, char32_t) override { return 0; }
  int PlaySound(const std::string& file, bool loop) override;
  void StopSound(int) override {}
};

// A folder that goes with the test.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& path() const { return path_; }
  // Makes folders on the way and answers the file's full path.
  std::string Write(const std::string& name, std::string_view content) const;

 private:
  std::string path_;
};

// The built assets.
std::string BundledRoot();

// The real engine with the framework registered, on a clock that the test moves. A line in the log that
// begins with "Error" or "Warning" fails the test unless TakeLog took it.
class EngineFixture : public testing::Test {
 protected:
  explicit EngineFixture(bool designTime = false);
  ~EngineFixture() override;

  // Shows a scene whose one page holds this XML, and runs its first frame.
  PageRef LoadPage(std::string_view content);
  // Loads a whole document, as "main.qvf" in `files`, and runs no frame.
  SceneRef LoadScene(std::string_view document);
  // A layer of that name on screen, in sub layers and inline scenes too; else any in the main page.
  LayerRef Find(std::string_view name);

  void RunFrames(int count = 1);
  void Wait(double milliseconds);
  // Runs frames until the engine sleeps, for five seconds at most.
  void Settle();
  DrawList Draw();

  // The finger, in screen units. Each step ends with a frame.
  void Down(Vec2 point);
  void MoveTo(Vec2 point, double milliseconds = 0);
  void Up();
  void Tap(Vec2 point);
  // Presses and holds until the long press has come.
  void Hold(Vec2 point);
  void Swipe(Vec2 from, Vec2 to, double milliseconds = 200);
  Vec2 CenterOf(const LayerRef& layer) const;
  void PressKey(int key);

  // Removes the lines that hold the text from the log and answers how many there were.
  int TakeLog(std::string_view text);

  // Runs after every frame and input event, for a fixture whose host commits there.
  virtual void AfterStep() {}

  TemporaryFolder files;
  std::vector<std::string> log;
  FakeMedia media;
  ManualTime time;
  Engine engine;

 private:
  Vec2 finger_;
};

}  // namespace orvanta
