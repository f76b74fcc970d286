#include "toolkit/Image.h"

#include "home/HomeAppUtil.h"
#include "home/HomeWidget.h"

namespace orvanta {

ClassRecord Image::Record() {
  return DescribeBox<Image>("Image")
      .Property("ImageBack", &Image::ImageBack, &Image::SetImage)
      .Property("LinkURL", &Image::LinkURL)
      .Property("oldColor", &Image::oldColor)
      .Method("SetImage", "path")
      .Method("GetImage")
      .Method("SetImageSize", "w, h")
      .Method("GetImageSize")
      .On(ON_PRESS, &Image::OnPress)
      .On(ON_RELEASE, &Image::OnRelease)
      .On(ON_CANCEL_TOUCH, &Image::OnRelease)
      .On(ON_CLICK, &Image::OnClick)
      .Ignores({ON_DRAG, ON_MOVE});
}

void Image::OnCreate() {
  SetTextureFileName(ImageBack);
  ApplyBox();
}

void Image::SetImage(std::string path) {
  ImageBack = std::move(path);
  SetTextureFileName(ImageBack);
  FitImage(GetTexture().GetSize());
}

void Image::OnPress() {
  if (LinkURL.empty()) return;
  oldColor = GetColor();
  SetColor(HomeAppUtil::kPressTint);
}

void Image::OnRelease() {
  if (!LinkURL.empty()) SetColor(oldColor);
}

void Image::OnClick() {
  if (!LinkURL.empty() && FindHome(*this)) HostOf(*this).Agent_OpenURL(LinkURL);
}

}  // namespace orvanta
