#pragma once

#include <string>

#include "framework/Widget.h"

namespace orvanta {

// An image button that starts an app or opens a web address, after an animation of its scene if it names one.
class Shortcut : public Widget {
 public:
  static ClassRecord Record();

  float Width = 142;
  float Height = 142;
  float RoundX = 0;
  float RoundY = 0;
  std::string NormalImage;
  std::string PressedImage;
  // An app, one of the home's virtual applications, or a web address.
  std::string ApplicationID;
  std::string Animation;

  void OnCreate() override;

  // Also takes the image's size.
  void SetImage(std::string filename);
  const std::string& GetImage() const { return GetTextureFileName(); }
  void SetImageSize(float width, float height);
  Vec2 GetImageSize() const { return {Width, Height}; }

  void HandlePause();

 private:
  bool TintsWhenPressed() const { return PressedImage.empty() && Animation.empty(); }
  AnimationRef FindOwnAnimation() const;
  void Start();

  void OnPress();
  void OnRelease();
  void OnClick();
  void OnAnimationEnd();
};

}  // namespace orvanta
