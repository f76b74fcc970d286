#pragma once

#include <string>

#include "framework/Widget.h"
#include "toolkit/RequiredSubLayer.h"

namespace orvanta {

// A scroll bar whose thumb, the sub layer "scr_scroll", shows a value from 0 (top or left) to 1. A touch on
// it scrolls the widget that it is bound to.
class Scroll : public Widget {
 public:
  static ClassRecord Record();

  std::string AttachWidgetName;
  // The bar is horizontal. Turning the bar negates BoolFlag, and this follows its sign.
  bool ChangeHscroll = false;
  int BoolFlag = 1;
  // Both sizes are as seen on screen.
  float Width = 24;
  float Height = 290;
  float ThumbWidth = 26;
  float ThumbHeight = 62;
  float Value = 0;
  std::string ImageBar = "*/shared/widgets/images/scroll_bar.png";
  std::string ImageScroll = "*/shared/widgets/images/scroll_button.png";
  std::string MediaFormat = "Yamaha_MA3";
  std::string SoundPress = "*/shared/widgets/sounds/Scroll_press.mmf";

  void OnCreate() override;
  void OnDisplayUpdate(float sx, float sy) override;

  void SetScrollPos(float position);
  float GetScrollPos() const { return Value; }
  void SetScrollSize(float width, float height);
  Vec2 GetScrollSize() const { return {ThumbWidth, ThumbHeight}; }
  // Take the value from a point on the bar.
  void ArrangeScrollPosX(float x);
  void ArrangeScrollPosY(float y);
  // Turns the bar by a quarter.
  void SetChangeHscroll();

  // Lines the bar up inside the widget's right or bottom edge, with a thumb for the share that it shows.
  void SetAttachWidget(std::string name);
  const std::string& GetAttachWidgetName() const { return AttachWidgetName; }
  // Takes the value from the widget's scroll position.
  void SetFlickerUpdate(const LayerRef& attachWidget);
  // The span of the widget's children, its own centre included.
  static float GetMovementHeight(const LayerRef& widget);
  static float GetMovementWidth(const LayerRef& widget);

 private:
  LayerRef Thumb() { return thumb_.Of(*this); }
  LayerRef AttachedWidget() const;
  void ApplyHeight();
  void ApplyThumbImage() { Thumb().SetTextureFileName(ImageScroll); }
  void ApplyThumbSize() { SetScrollSize(ThumbWidth, ThumbHeight); }
  void ApplyOrientation();
  void FollowAttachedWidget() { SetFlickerUpdate(AttachedWidget()); }

  void OnPress(float x, float y);
  void OnDrag(float x, float y);
  void OnRelease() { SetSelect(false); }

  RequiredSubLayer thumb_{"scr_scroll"};
};

}  // namespace orvanta
