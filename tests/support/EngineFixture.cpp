/*
 * Drives the real engine by hand: a manual clock moves one sixtieth of a second, the engine runs a
 * frame, and AfterStep lets a derived fixture do its part. Finger and key helpers feed an input,
 * call AfterStep and then run frames the same way, so a test sees the input's effect when they
 * return. Scenes are written to a temporary folder that the engine is allowed to read. Log lines
 * gather in a list that the destructor checks.
 */
#include "EngineFixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Texture.h"
#include "framework/Framework.h"

namespace orvanta {
namespace {

constexpr double kFrame = 1000.0 / 60;

// Rounds to the nearest frame: 500 ms is 30 frames, 550 ms is 33, and anything under about 8 ms is
// none.
int FramesIn(double milliseconds) { return std::lround(milliseconds / kFrame); }

struct Recorder : Renderer {
  DrawList list;
  void Draw(const DrawList& drawn) override { list = drawn; }
};

}  // namespace

// A PNG holds its width at byte 16 and its height at byte 20, each in four bytes, highest first.
// Only the lower two are read, which is enough up to 65535: 01 E0 gives 256 + 224 = 480. The
// zeroed header makes a missing file fail the test for the mark.
std::optional<ImageSize> FakeMedia::MeasureImage(const std::string& file) {
  char header[24] = {};
  std::ifstream(file, std::ios::binary).read(header, sizeof header);
  if (std::string_view(header + 1, 3) != "PNG") return std::nullopt;
  const auto side = [&](int at) { return std::uint8_t(header[at + 2]) << 8 | std::uint8_t(header[at + 3]); };
  return ImageSize{side(16), side(20)};
}

std::string FakeMedia::CheckImage(const std::string& file) {
  const std::optional<ImageSize> size = MeasureImage(file);
  if (!size) return "it is not an image";
  if (std::string fault = FindImageSizeFault(size->width, size->height); !fault.empty()) return fault;
  std::ostringstream content;
  content << std::ifstream(file, std::ios::binary).rdbuf();
  // A whole PNG ends in the IEND chunk's name and its fixed checksum, so bytes after them also
  // count as cut off.
  return content.str().ends_with(std::string_view("IEND\xae\x42\x60\x82")) ? "" : "it is cut off";
}

int FakeMedia::PlaySound(const std::string& file, bool) {
  sounds.push_back(file);
  return sounds.size();
}

TemporaryFolder::TemporaryFolder()
    : path_(std::filesystem::canonical(std::filesystem::temp_directory_path()) / "orvanta-test-XXXXXX") {
  // mkdtemp replaces the six X's in path_ itself, so path_ then names the new folder.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::Write(const std::string& name, std::string_view content) const {
  const std::filesystem::path file = path_ + "/" + name;
  std::filesystem::create_directories(file.parent_path());
  // The stream is a temporary, so the file is closed, with its content written, before the path is
  // returned.
  std::ofstream(file, std::ios::binary) << content;
  return file;
}

std::string BundledRoot() { return std::filesystem::canonical("/proc/self/exe").parent_path() / "assets"; }

EngineFixture::EngineFixture(bool designTime) : engine(media, time, {BundledRoot(), designTime}) {
  // The sink comes first so that what the next two calls log is caught as well.
  engine.GetLog().SetSink([this](const std::string& line) { log.push_back(line); });
  engine.GetPaths().GrantFolder(files.path());
  RegisterFramework(engine);
}

// Members of a derived fixture are gone by now, so what they logged on their way out is checked
// too.
EngineFixture::~EngineFixture() {
  for (const std::string& line : log) {
    if (line.starts_with("Error") || line.starts_with("Warning"))
      ADD_FAILURE() << "Unexpected in the log: " << line;
  }
}

PageRef EngineFixture::LoadPage(std::string_view content) {
  const SceneRef scene =
      LoadScene("<scene name='test'><page name='Main'>" + std::string(content) + "</page></scene>");
  RunFrames();
  return scene.GetCurrentPage();
}

SceneRef EngineFixture::LoadScene(std::string_view document) {
  return engine.LoadMainScene(":" + files.Write("main.qvf", document));
}

LayerRef EngineFixture::Find(std::string_view name) {
  for (const LayerRef& layer : engine.GetShownLayers()) {
    if (layer.GetName() == name) return layer;
  }
  return engine.GetMainScene().GetCurrentPage().FindNode(name);
}

void EngineFixture::RunFrames(int count) {
  for (; count > 0; --count) {
    time.Advance(kFrame);
    engine.Frame();
    AfterStep();
  }
}

void EngineFixture::Wait(double milliseconds) { RunFrames(FramesIn(milliseconds)); }

// Five seconds are 300 frames. An engine that already sleeps gets none.
void EngineFixture::Settle() {
  for (int left = FramesIn(5000); left > 0 && !engine.IsAsleep(); --left) RunFrames();
}

DrawList EngineFixture::Draw() {
  Recorder recorder;
  engine.Draw(recorder);
  return recorder.list;
}

void EngineFixture::Down(Vec2 point) {
  engine.Press(finger_ = point);
  AfterStep();
  RunFrames();
}

// Starts where the finger last was. 200 ms makes 12 moves with a frame after each, and 0 ms still
// makes one. The last move uses the point itself, free of rounding.
void EngineFixture::MoveTo(Vec2 point, double milliseconds) {
  const Vec2 from = std::exchange(finger_, point);
  const int steps = std::max(1, FramesIn(milliseconds));
  for (int step = 1; step <= steps; ++step) {
    engine.Move(step == steps ? point : from + (point - from) * (float(step) / steps));
    AfterStep();
    RunFrames();
  }
}

void EngineFixture::Up() {
  engine.Release();
  AfterStep();
  RunFrames();
}

void EngineFixture::Tap(Vec2 point) {
  Down(point);
  Up();
}

// Leaves the finger down, so the test must call Up or cancel the touch.
void EngineFixture::Hold(Vec2 point) {
  Down(point);
  Wait(550);
}

void EngineFixture::Swipe(Vec2 from, Vec2 to, double milliseconds) {
  Down(from);
  MoveTo(to, milliseconds);
  Up();
}

Vec2 EngineFixture::CenterOf(const LayerRef& layer) const {
  const std::optional<ScreenRect> rect = layer.GetScreenRect();
  if (!rect) throw std::runtime_error("the layer \"" + layer.GetName() + "\" is not on the screen");
  return rect->Center();
}

void EngineFixture::PressKey(int key) {
  engine.KeyDown(key);
  engine.KeyUp(key);
  AfterStep();
  RunFrames();
}

// Matches the text anywhere in a line, so an empty text would take the whole log.
int EngineFixture::TakeLog(std::string_view text) {
  return std::erase_if(log, [text](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace orvanta
