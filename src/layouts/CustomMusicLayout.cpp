#include "layouts/CustomMusicLayout.h"

#include <cstdlib>
#include <iterator>

#include "layouts/Cells.h"

namespace orvanta {
namespace {

// By distance from the middle. Covers further out are specks and do not glide.
constexpr float kNearScales[] = {1, 0.7f, 0.5f, 0.3f};
constexpr Vec3 kFarScale = {0.1f, 0.1f, 1};
constexpr float kCenterSeconds = 0.1f;
constexpr float kSideSeconds = 0.2f;

// The animation that is taking a cover to a place, counted from the middle.
struct CoverGlide {
  AnimationRef animation;
  int place = 0;
};

CellPose PoseAt(int place) {
  if (place == 0) return {{0, 0, 50}, {}};
  const float d = static_cast<float>(place);
  const float side = place > 0 ? 1 : -1;
  return {{60 * d + 100 * side, 10 * d * d, 100}, {20, -60 * side, 0}};
}

const char* GlideName(int place) {
  switch (place) {
    case 0:
      return "CellTransitionCenter";
    case 1:
      return "CellTransitionRight";
    case 2:
      return "CellTransitionLeft";
    default:
      return "CellTransition";
  }
}

AnimationRef StartGlide(const LayerRef& cover, int place) {
  const CellPose pose = PoseAt(place);
  const float scale = kNearScales[std::abs(place)];
  const float end = place == 0 ? kCenterSeconds : kSideSeconds;

  const AnimationRef glide = cover.GetOwnerScene().CreateAnimation(GlideName(place), cover.GetOwnerPage());
  glide.AddTrack(cover, Animated::kPosition, {{0, cover.GetPosition()}, {end, pose.pos}});
  glide.AddTrack(cover, Animated::kRotation, {{0, cover.GetRotation()}, {end, pose.rot}});
  glide.AddTrack(cover, Animated::kScale, {{0, cover.GetScale()}, {end, {scale, scale, 1}}});
  glide.SetStopTime(1);
  glide.SetPlayTime(1);
  glide.SetTransient(true);
  glide.Play();
  return glide;
}

void ShowMirror(const LayerRef& cover) {
  const LayerRef mirror = cover.FindLayer("Mirror");
  mirror.SetTexture(cover.GetTexture());
  mirror.SetVisible(true);
}

// Passes come every frame while anything moves. A cover that is already on its way keeps its animation, and
// one that gets a new place drops the old animation, which would hold it back.
void BringTo(const LayerRef& cover, int place) {
  CoverGlide& glide = cover.Ensure<CoverGlide>();
  if (glide.place != place) glide.animation.Delete();
  glide.place = place;
  if (std::abs(place) >= std::ssize(kNearScales)) {
    cover.SetScale(kFarScale);
    return;
  }
  ShowMirror(cover);
  if (!glide.animation) glide.animation = StartGlide(cover, place);
}

}  // namespace

ClassRecord CustomMusicLayout::Record() { return DescribeCentering<CustomMusicLayout>("CustomMusicLayout"); }

void CustomMusicLayout::RecalcCellLayout(const LayoutCell& cell, const LayerRef& layer, int index,
                                         const LayoutPass&) {
  if (const int selected = NativeLayout().GetLastSelection(); selected != -1) {
    const CellPose pose = PoseAt(index - selected);
    SetTarget(cell, pose.pos, pose.rot);
    layer.SetRotation(pose.rot);
    BringTo(layer, index - selected);
    if (index == selected) AnnounceCenter(index);
  }
  NoteCenter(cell, layer, index);
}

}  // namespace orvanta
