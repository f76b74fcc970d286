#pragma once

#include <string>

#include "toolkit/BoxControl.h"

namespace orvanta {

// An image button that starts an app or opens a web address, after an animation of its scene if it names one.
class Shortcut : public BoxControl {
 public:
  static ClassRecord Record();

  Shortcut() : BoxControl(142, 142) {}

  std::string NormalImage;
  std::string PressedImage;
  // An app, one of the home's virtual applications, or a web address.
  std::string ApplicationID;
  std::string Animation;

  void OnCreate() override;

  // Also takes the image's size.
  void SetImage(std::string filename);
  const std::string& GetImage() const { return GetTextureFileName(); }
  void SetImageSize(float width, float height) { Resize({width, height}); }
  Vec2 GetImageSize() const { return StoredSize(); }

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
