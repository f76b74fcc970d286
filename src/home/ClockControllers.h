#pragma once

#include <array>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/LayerRef.h"

namespace orvanta {

// Keeps a clock face that a theme has drawn at the local time. The face owns its controller, and the face's
// timer drives it.
class ClockController {
 public:
  static void Register(Engine& engine);

  virtual ~ClockController() = default;

  // False when the page had no face; the controller then does nothing.
  bool initialized() const { return static_cast<bool>(backLayer_); }
  void UpdateClock();

 protected:
  ClockController(LayerRef backLayer, int timerID) : backLayer_(std::move(backLayer)), timerID_(timerID) {}

  static void Start(const std::shared_ptr<ClockController>& controller, const char* timerHandler);
  const LayerRef& backLayer() const { return backLayer_; }

 private:
  virtual void Show(const std::tm& time) = 0;
  virtual bool ShowsSeconds() const = 0;
  void OnTimer();

  LayerRef backLayer_;
  int timerID_;
  int timerInterval_ = 1000;
};

// Turns "Hour", "Minute" and, if it is visible, "Second" in the page's "AnalogClockBack".
class AnalogClockController final : public ClockController {
 public:
  static constexpr int TIMER_ID_ANALOG_CLOCK = 5501;

  static std::shared_ptr<AnalogClockController> Create(const LayerRef& page);
  explicit AnalogClockController(const LayerRef& page);

 private:
  void Show(const std::tm& time) override;
  bool ShowsSeconds() const override { return static_cast<bool>(secLayer_); }

  LayerRef hourLayer_, minLayer_, secLayer_;
};

// Shows the time and the date in the page's "DigitalClockBack", with the images beside the scene. A face
// shows what it has layers for, and needs the images of those only.
class DigitalClockController final : public ClockController {
 public:
  static constexpr int TIMER_ID_DIGITAL_CLOCK = 5502;

  static std::shared_ptr<DigitalClockController> Create(const LayerRef& page);
  explicit DigitalClockController(const LayerRef& page);

 private:
  // The layers of a number's tens and units.
  using Digits = std::array<LayerRef, 2>;

  Digits FindDigits(const std::string& name) const;
  void LoadTextures();
  void Show(const std::tm& time) override;
  bool ShowsSeconds() const override { return false; }

  Digits hour_, minute_, month_, day_;
  LayerRef dateLayer_, ampmLayer_;
  std::array<Texture, 10> timeTextures_, dayTextures_;
  std::array<Texture, 7> dateTextures_;
  Texture amTexture_, pmTexture_;
};

// The turn about z of a clock hand at that angle, clockwise from twelve.
inline Vec3 HandRotation(float degrees) { return {0, 0, -degrees}; }

}  // namespace orvanta
