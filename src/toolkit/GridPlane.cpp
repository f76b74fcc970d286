#include "toolkit/GridPlane.h"

#include <algorithm>

#include "framework/ClassRecord.h"

namespace orvanta {
namespace {

int WholeSegments(float count) { return static_cast<int>(std::clamp(count, 1.0f, kLargestNumber)); }

}  // namespace

ClassRecord GridPlane::Record() {
  return Describe<GridPlane>("GridPlane")
      .Property("Width", &GridPlane::Width, &GridPlane::Build)
      .Property("Height", &GridPlane::Height, &GridPlane::Build)
      .Property("Segmentx", &GridPlane::Segmentx, &GridPlane::Build)
      .Property("Segmenty", &GridPlane::Segmenty, &GridPlane::Build)
      .Property("IsClothesType", &GridPlane::IsClothesType, &GridPlane::Build)
      .Fields({"ellapsedTime"}, "0")
      .Ignores({ON_CLICK, ON_RELEASE, ON_DRAG})
      .Ignores(kLifeMessages)
      .Ignores(kFocusMessages);
}

void GridPlane::Build() {
  BuildPlane(Width, Height, WholeSegments(Segmentx), WholeSegments(Segmenty), IsClothesType != 0);
}

}  // namespace orvanta
