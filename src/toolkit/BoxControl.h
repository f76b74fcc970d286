#pragma once

#include <string>

#include "framework/ClassRecord.h"

namespace orvanta {

// A control with a stored size and rounded corners.
class BoxControl : public Widget {
 public:
  float Width;
  float Height;
  float RoundX = 0;
  float RoundY = 0;

 protected:
  BoxControl(float width, float height) : Width(width), Height(height) {}

  template <class T>
  static Describe<T> DescribeBox(const std::string& name) {
    Describe<T> record(name);
    record.Property("Width", &T::Width, &BoxControl::ApplyWidth)
        .Property("Height", &T::Height, &T::SetHeight)
        .Scales(&T::Width, &T::Height)
        .Property("RoundX", &T::RoundX, &T::SetRoundX)
        .Property("RoundY", &T::RoundY, &T::SetRoundY)
        .Ignores(kClickMessages)
        .Ignores(kFocusMessages)
        .Ignores({ON_TIMER, ON_DRAW, ON_HIDE, ON_LOAD, ON_RESIZE, ON_REVEAL, ON_UNLOAD})
        .Unhandled({ON_UPDATE});
    return record;
  }

  void ApplyBox();
  void Resize(Vec2 size);
  // Takes the size of an image; one that could not be read changes nothing.
  void FitImage(Vec2 imageSize);
  Vec2 StoredSize() const { return {Width, Height}; }
  // No texture for "".
  Texture LoadTexture(const std::string& path) const { return GetOwnerScene().CreateTexture(path); }

  // For controls whose parts follow their width.
  virtual void OnWidthApplied() {}

 private:
  void ApplyWidth();
};

}  // namespace orvanta
