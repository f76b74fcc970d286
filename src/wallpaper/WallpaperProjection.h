#pragma once

#include "framework/Widget.h"

namespace orvanta {

// Marks one desk's screen view in a 3D room: a whole screen at depth 0 that can only be moved sideways.
class WallpaperProjection : public Widget {
 public:
  static ClassRecord Record();

  // The depth at which the desk's page lies, positive towards the viewer.
  float PageDepth = 0;
  float Width = kScreenWidth;
  float Height = kScreenHeight;
  // From 1; the wallpaper controller numbers the projections from left to right.
  int TargetDeskIndex = 0;

  void OnCreate() override { Initialize(); }
  void OnPropertyUpdate(std::string_view) override { AdjustProperty(); }
  // The authoring tool's notices of a resize and of an edit of the scene.
  void OnComponentSize() { AdjustProperty(); }
  void OnComponentSceneEdit() { AdjustProperty(); }

  void Initialize();
  void AdjustProperty();
  // Whether the layer lies wholly in the part of the page's plane that is seen through this projection.
  bool Frames(const LayerRef& layer) const;
};

}  // namespace orvanta
