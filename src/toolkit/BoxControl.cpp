#include "toolkit/BoxControl.h"

namespace orvanta {

void BoxControl::ApplyBox() {
  SetSize(Width, Height);
  SetRoundX(RoundX);
  SetRoundY(RoundY);
}

void BoxControl::Resize(Vec2 size) {
  Width = size.x;
  Height = size.y;
  SetSize(Width, Height);
  OnWidthApplied();
}

void BoxControl::FitImage(Vec2 imageSize) {
  if (imageSize.x > 0 && imageSize.y > 0) Resize(imageSize);
}

void BoxControl::ApplyWidth() {
  SetWidth(Width);
  OnWidthApplied();
}

}  // namespace orvanta
