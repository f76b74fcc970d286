/*
 * Turns smoothed tilt and acceleration into the position and rotation of one root layer. A sensor
 * event feeds the host's values to the filters, and the frame updates that follow let the filters
 * settle; both run through Wallpaper3DOnUpdate. The filters, the flick tracker, the reference
 * pitch and the goal depth carry over from one call to the next, so the motion advances by calls
 * and not by elapsed time.
 */
#include "wallpaper/WallpaperSensor.h"

#include <algorithm>
#include <cmath>

#include "framework/ClassRecord.h"
#include "home/Util.h"

namespace orvanta {
namespace {

constexpr float kAccelerationGain = 2;
// Pitches are measured from a phone that is held half upright.
constexpr float kPitchOrigin = 45;
constexpr float kShiftPerPitch = -2;
constexpr float kLeanPerPitch = 0.2f;

constexpr float kFullRoll = 5;
constexpr float kTurnPerRoll = 7;
constexpr float kTurnRate = 0.05f;

constexpr float kFarthest = -500;
constexpr float kNearest = 650;
constexpr float kZoomRate = 0.4f;
constexpr float kWeakestFlick = 2;
// A pitch that falls by more than kNod within kReferenceUpdates steps back from the room.
constexpr float kNod = 7;
constexpr int kReferenceUpdates = 5;
constexpr float kStepBack = 55;

bool IsAtRest(const NoiseFilter& filter) { return filter.output() == filter.target(); }

}  // namespace

ClassRecord WallpaperSensor::Record() {
  using Self = WallpaperSensor;
  return Describe<Self>("WallpaperSensor")
      .Property("SensorEnable", &Self::SensorEnable)
      .Property("RootLayerName", &Self::RootLayerName)
      .Property("RollMin", &Self::RollMin)
      .Property("RollMax", &Self::RollMax)
      .Property("PitchMin", &Self::PitchMin)
      .Property("PitchMax", &Self::PitchMax)
      .Property("RollInvariableMin", &Self::RollInvariableMin)
      .Property("RollInvariableMax", &Self::RollInvariableMax)
      .Property("PitchInvariableMin", &Self::PitchInvariableMin)
      .Property("PitchInvariableMax", &Self::PitchInvariableMax)
      .On(ON_SHOW, &Self::OnShow)
      .On(ON_UPDATE, &Self::OnUpdate)
      .On(ON_RELEASE, "WallpaperSensor_OnCancelTouch", [](const LayerRef&) {})
      .Ignores(kClickMessages)
      .Ignores(kDragDropMessages)
      .Ignores(kLifeMessages)
      .Ignores(kFocusMessages)
      .Ignores({ON_RECALC_LAYOUT, ON_PRESS, ON_DRAG, ON_TIMER});
}

void WallpaperSensor::OnCreate() {
  if (IsDesignTime() || !HasHome()) return;
  if (SensorEnable) SwitchSensors();
  HomeApplicationEvents& events = Events();
  events.OnScreenMove.RegisterEventHandler(*this, &WallpaperSensor::HandleScreenMove);
  events.OnSettingChanged.RegisterEventHandler(*this, &WallpaperSensor::HandleSettingChanged);
  events.OnSensorOrientationChanged.RegisterEventHandler(*this, &WallpaperSensor::HandleSensorChanged);
  events.OnSensorAccelerometerChanged.RegisterEventHandler(*this, &WallpaperSensor::HandleSensorChanged);
}

void WallpaperSensor::SwitchSensors() {
  // SensorEnable overrides the options: when it is false, both sensors are switched off.
  const auto isOn = [this](const char* key) {
    return SensorEnable && Util::ToBoolean(GetOption(*this, key), true);
  };
  Home().EnableAccelometerSensor(isOn("common:UseAccelSensor"));
  Home().EnableOrientationSensor(isOn("common:UseGyroSensor"));
}

void WallpaperSensor::HandleSettingChanged(int signal) {
  if (signal == SETTING_SCREEN_CONFIG) SwitchSensors();
}

void WallpaperSensor::OnShow() {
  // With no name the layer stays empty, and Wallpaper3DOnUpdate then returns before it touches the
  // filters.
  rootLayer_ = RootLayerName.empty() ? LayerRef() : GetOwnerPage().FindLayer(RootLayerName);
}

void WallpaperSensor::OnUpdate() {
  // One unsettled filter is enough to go on, since a full step reads all four.
  if (IsAtRest(filterPitch_) && IsAtRest(filterRoll_) && IsAtRest(filterDepthY_) && IsAtRest(filterDepthZ_)) {
    return;
  }
  Wallpaper3DOnUpdate(UPDATE_OPTION_PART);
  // Steps inside an invariable section move nothing, and the engine would fall asleep among them.
  GetEngine().Wake();
}

// The room turns about the middle of the view.
void WallpaperSensor::HandleScreenMove(LayerRef, bool, float currentPos, float, int deskCount) {
  // The desk count is tested before it divides. In a wide room of 3 desks, position 0 puts the
  // pivot at 1/6 and the second desk at 1/2; a narrower layer keeps turning about its own middle.
  const bool wide = rootLayer_.GetWidth() >= 2 * kScreenWidth && deskCount > 0;
  const float across = wide ? (currentPos + kScreenWidth / 2) / (deskCount * kScreenWidth) : 0.5f;
  rootLayer_.SetPivot({std::clamp(across, 0.0f, 1.0f), 0.5f, 0});
}

void WallpaperSensor::Wallpaper3DOnUpdate(UpdateOption option) {
  if (!rootLayer_) return;
  const Reading reading = Read(option);
  const float flick = flick_.Update(reading.ay, reading.az, GetEngine().GetLog());
  const float pitch = PitchEffect(reading.pitch);
  // Has to come before Zoom, which compares this same pitch with the reference.
  TakeReferencePitch(pitch);

  const Vec3 position = rootLayer_.GetPosition(), rotation = rootLayer_.GetRotation();
  // With the default section a roll of 13 has the effect -3 and so a goal of -21 degrees; the
  // clamp holds the goal within 35 degrees either way.
  const float turn = kTurnPerRoll * std::clamp(RollEffect(reading.roll), -kFullRoll, kFullRoll);
  // Height and lean follow the pitch directly, while the turn covers a twentieth of its remaining
  // way per call. Any y set elsewhere is overwritten; x and the z rotation are kept.
  rootLayer_.SetPosition(position.x, kShiftPerPitch * pitch, Zoom(position.z, pitch, flick));
  rootLayer_.SetRotation(kLeanPerPitch * pitch, std::lerp(rotation.y, turn, kTurnRate), rotation.z);
}

WallpaperSensor::Reading WallpaperSensor::Read(UpdateOption option) {
  if (option == UPDATE_OPTION_PART) {
    return {filterDepthY_.FlowTagetValue(), filterDepthZ_.FlowTagetValue(), filterRoll_.FlowTagetValue(),
            filterPitch_.FlowTagetValue()};
  }
  Host& host = GetHost();
  return {filterDepthY_.FilterValue(kAccelerationGain * host.Android_GetAccelerometerValueY()),
          filterDepthZ_.FilterValue(kAccelerationGain * host.Android_GetAccelerometerValueZ()),
          filterRoll_.FilterValue(host.Android_GetOrientationValueRoll()),
          filterPitch_.FilterValue(host.Android_GetOrientationValuePitch())};
}

float WallpaperSensor::ApplyInvariableSection(float value, float from, float to, float fallback) {
  // Measuring from the nearer edge lets the effect start at 0 instead of jumping: for a section
  // from -10 to 10, 13 gives 3 and -12 gives -2.
  if (value < from) return value - from;
  return value > to ? value - to : fallback;
}

// The room moves against the phone, so both effects have the opposite sign.
float WallpaperSensor::RollEffect(float roll) const {
  // Negating the roll swaps the ends of the section and of the range, so the lower bound still
  // comes first. The defaults limit the effect to -80 to 80.
  return Util::LimitValue(ApplyInvariableSection(-roll, -RollInvariableMax, -RollInvariableMin, 0),
                          -RollMax - RollInvariableMax, -RollMin - RollInvariableMin);
}

float WallpaperSensor::PitchEffect(float pitch) const {
  // By default the base is 25 - 45 = -20, which limits the effect to -55 to 85. A pitch of -60
  // becomes 60, lies 20 beyond the section's end at 40, and gives 20.
  const float base = -PitchInvariableMax - kPitchOrigin;
  return Util::LimitValue(ApplyInvariableSection(-pitch, -PitchInvariableMax, -PitchInvariableMin, 0),
                          base - PitchMax, base - PitchMin);
}

void WallpaperSensor::TakeReferencePitch(float pitch) {
  // The counter starts at -1, so the first call already takes a reference, and every fifth call
  // after it takes a new one.
  oldTintFrm_ = (oldTintFrm_ + 1) % kReferenceUpdates;
  if (oldTintFrm_ == 0) oldTintPos_ = pitch;
}

// Answers the root layer's next depth, and lets a flick or a nod move the goal, though not on past a limit.
float WallpaperSensor::Zoom(float depth, float pitch, float flick) {
  const bool flicking = flick_.IsLatched();
  // Covers 0.4 of the way to the goal: from depth 0 with pivotPosZoom_ at 100 and no flick
  // latched, the next depths are 80 and 128, nearing 200. A latched flick adds the pitch to the
  // goal.
  const float next = std::lerp(depth, 2 * (pivotPosZoom_ + (flicking ? pitch : 0)), kZoomRate);

  float drift = 0;
  if (flicking && std::abs(flick) > kWeakestFlick) drift = flick;
  // With a reference of 10, a pitch of 2 counts as a nod. It steps back again on each call until
  // the reference is renewed, so at most four times per reference, and a latched flick suppresses
  // it.
  if (!flicking && pitch < oldTintPos_ - kNod) drift = -kStepBack;
  // The limit tested depends on the drift's direction, so a room that is past one limit can still
  // be moved back towards the other. The test uses the depth before clamping, and a drift of 0
  // changes nothing.
  if (drift < 0 ? next >= kFarthest : next <= kNearest) pivotPosZoom_ += drift;
  return std::clamp(next, kFarthest, kNearest);
}

}  // namespace orvanta
