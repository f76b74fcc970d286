/*
 * Registers the script commands that work the program as a user would, by touch, pinch, key and
 * text, and the queries that describe what is on screen. Input goes through the same Program
 * handlers that a window's events use, and each event is followed by RunFrame, so that a frame has
 * run before the next. The handlers hold the program by reference, so it has to outlive the
 * script's last command.
 */
#include "app/ProgramCommands.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/Program.h"
#include "app/Script.h"
#include "engine/Encoding.h"

namespace orvanta {
namespace {

constexpr int kPinchFrames = 12;

constexpr std::pair<std::string_view, PhoneKey> kKeyNames[] = {
    {"home", PhoneKey::kHome}, {"back", PhoneKey::kBack},     {"menu", PhoneKey::kMenu},
    {"ok", PhoneKey::kOk},     {"cancel", PhoneKey::kCancel}, {"up", PhoneKey::kUp},
    {"down", PhoneKey::kDown}, {"left", PhoneKey::kLeft},     {"right", PhoneKey::kRight}};

PhoneKey KeyNamed(const std::string& word) {
  for (const auto& [name, key] : kKeyNames) {
    if (name == word) return key;
  }
  throw ScriptError(Format("unknown key \"%s\"", word.c_str()));
}

Vec2 PointOf(const Words& words) { return {words.Number(0), words.Number(1)}; }

double DurationOf(const Words& words, std::size_t index) {
  if (words.Number(index) < 0) throw ScriptError("a time cannot be negative");
  return words.Number(index);
}

// The script's finger. Each thing that it does is followed by a frame.
class Finger {
 public:
  explicit Finger(Program& program) : program_(program) {}

  void Down(Vec2 point) {
    if (point_) throw ScriptError("the finger is already down");
    point_ = point;
    program_.OnPress(point);
    program_.RunFrame();
  }

  void Move(Vec2 to, double milliseconds) {
    const Vec2 from = Lift();
    point_ = to;
    // At least one frame, so that a move without a time still happens: 0 ms gives 1 frame and 500
    // ms gives 30.
    const long frames = std::max(std::lround(milliseconds / Program::kFrameTime), 1L);
    for (long frame = 1; frame <= frames; ++frame) {
      // The last step is `to` itself, since the interpolation could miss it by a rounding error.
      program_.OnMove(frame == frames ? to : from + (to - from) * (static_cast<float>(frame) / frames));
      program_.RunFrame();
    }
  }

  void Up() {
    Lift();
    program_.OnRelease();
    program_.RunFrame();
  }

 private:
  Vec2 Lift() {
    if (!point_) throw ScriptError("the finger is not down");
    // Empties point_ and hands back what it held; Move puts a new point in at once, while Up
    // leaves it empty.
    return *std::exchange(point_, std::nullopt);
  }

  Program& program_;
  std::optional<Vec2> point_;
};

// The fingers are opposite corners of a box around the middle of the screen. From 100 to 220 the
// moves go 110, 120 and so on up to 220, and the release repeats that last spread. With the press,
// that makes 14 frames.
void PlayPinch(Program& program, float from, float to) {
  const auto send = [&](Pinch::Phase phase, float apart) {
    const Box fingers = Box::Around({kScreenWidth / 2, kScreenHeight / 2}, {apart, apart});
    program.OnPinch({phase, fingers.min, fingers.max});
    program.RunFrame();
  };
  send(Pinch::Phase::kDown, from);
  for (int frame = 1; frame <= kPinchFrames; ++frame) {
    send(Pinch::Phase::kMove, from + (to - from) * frame / kPinchFrames);
  }
  send(Pinch::Phase::kUp, to);
}

// Whole numbers are written without a fraction, and others to a hundredth.
Json Rounded(float value) {
  // Works in double, because a float's extra digits would show in the JSON. 3.999 becomes 4 and
  // 0.126 becomes 0.13.
  const double rounded = std::round(value * 100.) / 100;
  return rounded == std::trunc(rounded) ? Json(std::llround(rounded)) : Json(rounded);
}

// A path is in the file system's encoding when the host named it, and in the application's otherwise.
std::string PathToUtf8(const std::string& path) { return IsUtf8(path) ? path : Cp949ToUtf8(path); }

Json DescribeLayers(Engine& engine) {
  Json layers = Json::array();
  for (const LayerRef& layer : engine.GetShownLayers()) {
    // A layer with no rectangle on the screen is still listed, with a default one.
    const ScreenRect rect = layer.GetScreenRect().value_or(ScreenRect{});
    layers.push_back(
        {{"name", Cp949ToUtf8(layer.GetName())},
         {"class", layer.GetClassName()},
         {"rect", {Rounded(rect.left), Rounded(rect.top), Rounded(rect.width), Rounded(rect.height)}},
         {"text", Cp949ToUtf8(layer.GetShownText())},
         {"image", PathToUtf8(layer.GetTextureFileName())}});
  }
  return {{"layers", std::move(layers)}};
}

Json DescribeStats(Program& program) {
  // Counted before the stats are read, because headless this may first have to draw the frame, and
  // the stats then tell the state after it. That drawing does not raise frames_drawn.
  const int drawCalls = program.GetDisplay().CountDrawCalls();
  const EngineStats stats = program.GetEngine().GetStats();
  return {{"frames_drawn", program.GetDisplay().GetFramesDrawn()},
          {"draw_calls", drawCalls},
          {"layers", stats.layers},
          {"animations", stats.animations},
          {"subscriptions", program.GetContent().CountSubscriptions()},
          {"textures", stats.textures}};
}

void SaveShot(Program& program, const std::string& file) {
  // Capture shows a frame first if one is due, which raises frames_drawn. It stays outside the
  // try, so only a failure to save the file is turned into a ScriptError here.
  const Bitmap screen = program.GetDisplay().Capture();
  try {
    SavePng(screen, file);
  } catch (const std::runtime_error& error) {
    throw ScriptError(error.what());
  }
}

void AddTouchCommands(Script& script, Program& program) {
  // Down, move, up and tap share one finger, so that each knows whether it is down. The handlers
  // own it between them, since this function returns before they run.
  const auto finger = std::make_shared<Finger>(program);
  script.AddCommand("down X Y", [finger](const Words& words) { finger->Down(PointOf(words)); });
  script.AddCommand("move X Y [MS]", [finger](const Words& words) {
    finger->Move(PointOf(words), words.Count() > 2 ? DurationOf(words, 2) : 0);
  });
  script.AddCommand("up", [finger](const Words&) { finger->Up(); });
  script.AddCommand("tap X Y", [finger](const Words& words) {
    finger->Down(PointOf(words));
    finger->Up();
  });
  script.AddCommand("pinch FROM TO",
                    [&](const Words& words) { PlayPinch(program, words.Number(0), words.Number(1)); });
}

void AddKeyCommands(Script& script, Program& program) {
  script.AddCommand("key home|back|menu|ok|cancel|up|down|left|right", [&](const Words& words) {
    const PhoneKey key = KeyNamed(words.Text(0));
    for (const bool down : {true, false}) {
      program.OnKey(key, down);
      program.RunFrame();
    }
  });
  script.AddCommand("type TEXT", [&](const Words& words) {
    program.OnType(words.Unescaped(0));
    program.RunFrame();
  });
  script.AddCommand("compose TEXT", [&](const Words& words) {
    program.OnCompose(words.Text(0));
    program.RunFrame();
  });
}

}  // namespace

void AddProgramCommands(Script& script, Program& program) {
  // Headless, a wait is rounded up to whole frames: 100 ms takes 6 and 0 ms none.
  script.AddCommand("wait MS", [&](const Words& words) { program.RunFor(DurationOf(words, 0)); });
  script.AddCommand("settle", [&](const Words&) { program.Settle(); });
  AddTouchCommands(script, program);
  AddKeyCommands(script, program);
  script.AddCommand("shot FILE", [&](const Words& words) { SaveShot(program, words.Text(0)); });
  script.AddQuery("layers", [&](const Words&) { return DescribeLayers(program.GetEngine()); });
  script.AddQuery("stats", [&](const Words&) { return DescribeStats(program); });
}

}  // namespace orvanta
