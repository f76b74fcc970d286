#pragma once

#include <string>

#include "toolkit/BoxControl.h"

namespace orvanta {

// A picture. With a link it darkens while pressed and opens the link when clicked.
class Image : public BoxControl {
 public:
  static ClassRecord Record();
  Image() : BoxControl(142, 142) {}

  std::string ImageBack = "*/shared/widgets/images/image_back.png";
  std::string LinkURL;
  Color oldColor;

  void OnCreate() override;

  // Also takes the image's own size.
  void SetImage(std::string path);
  const std::string& GetImage() const { return GetTextureFileName(); }
  void SetImageSize(float w, float h) { Resize({w, h}); }
  Vec2 GetImageSize() const { return StoredSize(); }

 private:
  void OnPress();
  void OnRelease();
  void OnClick();
};

}  // namespace orvanta
