/*
 * Shows an enlarged copy of a text field's text in three nested layers: the glass picture, a clip
 * inside it and the text inside the clip. Build must run first, because the other methods use
 * those layers. Show copies the text and the caret while Move only shifts layers, so text changed
 * while the glass is up appears at the next Show.
 */
#include "toolkit/ZoomGlass.h"

#include "engine/SceneRef.h"

namespace orvanta {
namespace {

constexpr Vec2 kGlassSize = {200, 100};
// Magnified by 2 the clip covers 184 by 84, which leaves a rim of 8 on each side of the glass.
constexpr Vec2 kClipSize = {92, 42};
constexpr float kClipRound = 5;
constexpr float kMagnification = 2;
constexpr float kLiftAboveFinger = 60;

LayerRef AddPart(const LayerRef& parent, std::string name, Vec2 size) {
  LayerRef part = parent.GetOwnerScene().CreateLayer(std::move(name));
  parent.AddLayer(part);
  part.SetSize(size.x, size.y);
  part.SetSelectable(false);
  part.SetInheritance(QV_INHERITANCE_DONTCARE);
  return part;
}

void CopyTextStyle(const LayerRef& from, const LayerRef& to) {
  to.SetFontName(from.GetFontName());
  to.SetFontSize(from.GetFontSize());
  to.SetTextShowSelection(from.GetTextShowSelection());
  to.SetTextMultiline(from.GetTextMultiline());
  to.SetTextVSpace(from.GetTextVSpace());
  to.SetTextHAlign(from.GetTextHAlign());
  to.SetTextVAlign(from.GetTextVAlign());
  to.SetTextDAlign(from.GetTextDAlign());
  to.SetTextOffsetX(from.GetTextOffsetX());
  to.SetTextOffsetY(from.GetTextOffsetY());
}

}  // namespace

void ZoomGlass::Build(const LayerRef& field, const std::string& prefix) {
  pZoomGlass = AddPart(field, prefix + "zoomGlass", kGlassSize);
  pZoomGlass.SetTextureFileName("*/shared/widgets/images/zoomglass.png");
  Hide();

  pZoomClip = AddPart(pZoomGlass, prefix + "zoomClip", kClipSize);
  pZoomClip.SetScale(kMagnification, kMagnification, 1);
  pZoomClip.SetClipChild(true);
  pZoomClip.SetRoundX(kClipRound);
  pZoomClip.SetRoundY(kClipRound);

  // The copy has the field's own size, so that a point in the field matches the same point in the
  // copy.
  pZoomText = AddPart(pZoomClip, prefix + "zoomText", field.GetSize());
  CopyTextStyle(field, pZoomText);
  pZoomText.SetTextColor(0, 0, 0);
}

void ZoomGlass::Show(Vec2 point) const {
  const LayerRef field = pZoomGlass.GetParent();
  pZoomGlass.SetVisible(true);
  pZoomText.SetText(field.GetShownText());
  pZoomText.SetCaretPos(field.GetCaretPos());
  Move(point);
}

void ZoomGlass::Move(Vec2 point) const {
  // For the point (40, 10) the glass stands at (40, 70) and the text at (-40, -10), which brings
  // that point to the middle of the clip.
  pZoomGlass.SetPosition(point.x, point.y + kLiftAboveFinger, 0);
  pZoomText.SetPosition(-point.x, -point.y, 0);
}

}  // namespace orvanta
