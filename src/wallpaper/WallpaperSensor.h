#pragma once

#include <string>

#include "home/HomeWidget.h"
#include "home/NoiseFilter.h"
#include "wallpaper/FlickTracker.h"

namespace orvanta {

// Turns and shifts a layer of its wallpaper as the phone is tilted, and zooms it as the phone is flicked.
class WallpaperSensor : public HomeWidget {
 public:
  enum UpdateOption {
    UPDATE_OPTION_FULL = 1,  // feed the host's values to the filters
    UPDATE_OPTION_PART = 2,  // let the filters take one more step
  };

  static ClassRecord Record();

  bool SensorEnable = true;
  std::string RootLayerName;
  // All in degrees. Within an invariable section the phone counts as held level.
  float RollMin = -70, RollMax = 70;
  float PitchMin = -105, PitchMax = 35;
  float RollInvariableMin = -10, RollInvariableMax = 10;
  float PitchInvariableMin = -40, PitchInvariableMax = -25;

  void OnCreate() override;
  void Wallpaper3DOnUpdate(UpdateOption option);

  // How far the value lies outside the section, else the fallback.
  static float ApplyInvariableSection(float value, float from, float to, float fallback);

 private:
  // The smoothed values of both sensors.
  struct Reading {
    float ay, az, roll, pitch;
  };

  void OnShow();
  void OnUpdate();
  void HandleScreenMove(LayerRef sender, bool isVertical, float currentPos, float total, int deskCount);
  void HandleSettingChanged(int signal);
  void HandleSensorChanged() { Wallpaper3DOnUpdate(UPDATE_OPTION_FULL); }
  void SwitchSensors();

  Reading Read(UpdateOption option);
  float RollEffect(float roll) const;
  float PitchEffect(float pitch) const;
  void TakeReferencePitch(float pitch);
  float Zoom(float depth, float pitch, float flick);

  LayerRef rootLayer_;
  NoiseFilter filterPitch_{3, 10}, filterRoll_{8, 10}, filterDepthY_{3, 5}, filterDepthZ_{3, 5};
  FlickTracker flick_;
  // Half the depth that the root layer is heading for.
  float pivotPosZoom_ = 0;
  // The pitch of a few updates ago, and how many; -1 before the first.
  float oldTintPos_ = 0;
  int oldTintFrm_ = -1;
};

}  // namespace orvanta
