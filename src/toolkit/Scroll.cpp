#include "toolkit/Scroll.h"

#include <algorithm>

#include "engine/MovementRef.h"
#include "framework/ClassRecord.h"
#include "framework/ClickSounds.h"
#include "home/Util.h"

namespace orvanta {
namespace {

float ThumbLength(float shown, float content) { return content <= shown ? shown : shown / content * shown; }

}  // namespace

ClassRecord Scroll::Record() {
  return Describe<Scroll>("Scroll")
      .Property("AttachWidgetName", &Scroll::AttachWidgetName, &Scroll::SetAttachWidget)
      .Property("ChangeHscroll", &Scroll::ChangeHscroll, &Scroll::ApplyOrientation)
      .Property("BoolFlag", &Scroll::BoolFlag)
      .Property("Width", &Scroll::Width, &Scroll::SetWidth)
      .Property("Height", &Scroll::Height, &Scroll::ApplyHeight)
      .Property("ThumbWidth", &Scroll::ThumbWidth, &Scroll::ApplyThumbSize)
      .Property("ThumbHeight", &Scroll::ThumbHeight, &Scroll::ApplyThumbSize)
      .Scales(&Scroll::Width, &Scroll::Height)
      .Scales(&Scroll::ThumbWidth, &Scroll::ThumbHeight)
      .Property("Value", &Scroll::Value, &Scroll::SetScrollPos)
      .Property("ImageBar", &Scroll::ImageBar, &Scroll::SetTextureFileName)
      .Property("ImageScroll", &Scroll::ImageScroll, &Scroll::ApplyThumbImage)
      .Property("MediaFormat", &Scroll::MediaFormat)
      .Property("SoundPress", &Scroll::SoundPress)
      .Fields({"AttachPos"}, "0")
      .Method("SetScrollPos", "sp")
      .Method("GetScrollPos")
      .Method("SetScrollSize", "w, h")
      .Method("GetScrollSize")
      .Ignores(kClickMessages)
      .Ignores(kLifeMessages)
      .Ignores(kFocusMessages)
      .Ignores({ON_TIMER, ON_FLICKER, ON_SHOW})
      .Unhandled({ON_UPDATE})
      .On(ON_PRESS, &Scroll::OnPress)
      .On(ON_DRAG, &Scroll::OnDrag)
      .On(ON_RELEASE, &Scroll::OnRelease)
      .On(ON_CANCEL_TOUCH, &Scroll::OnRelease)
      .On(ON_KEY_UP, &Scroll::FollowAttachedWidget)
      .Function("Scroll.SetAttachWidget",
                [](Call& call) {
                  const Ref<Scroll> bar = call.Layer();
                  bar->SetAttachWidget(call.Get("name", bar->AttachWidgetName));
                })
      .Function("Scroll.SetFlickerUpdate",
                [](Call& call) { Ref<Scroll>(call.Layer())->FollowAttachedWidget(); });
}

void Scroll::OnCreate() {
  SetTextureFileName(ImageBar);
  ApplyThumbImage();
  SetSize(Width, Height);
  ApplyThumbSize();
}

void Scroll::OnDisplayUpdate(float sx, float sy) {
  Widget::OnDisplayUpdate(sx, sy);
  Log("==== scroll ondisplayupdate ========");
}

void Scroll::ApplyHeight() {
  SetHeight(Height);
  SetScrollPos(Value);
}

void Scroll::SetScrollPos(float position) {
  Value = std::clamp(position, 0.0f, 1.0f);
  const LayerRef thumb = Thumb();
  const float z = thumb.GetPosition().z;
  const float fromMiddle = Value - 0.5f;
  thumb.SetPosition(ChangeHscroll ? Vec3{fromMiddle * (Width - ThumbWidth), 0, z}
                                  : Vec3{0, -fromMiddle * (Height - ThumbHeight), z});
  thumb.SetRotation(0, 0, ChangeHscroll ? 90 : 0);
}

void Scroll::SetScrollSize(float width, float height) {
  ThumbWidth = width;
  ThumbHeight = height;
  // The thumb's image is upright, and a horizontal bar turns it.
  if (ChangeHscroll) std::swap(width, height);
  Thumb().SetSize(width, height);
  SetScrollPos(Value);
}

void Scroll::ArrangeScrollPosX(float x) {
  if (Width > 0) SetScrollPos(0.5f + x / Width);
}

void Scroll::ArrangeScrollPosY(float y) {
  if (Height > 0) SetScrollPos(0.5f - y / Height);
}

void Scroll::SetChangeHscroll() {
  BoolFlag = -BoolFlag;
  ChangeHscroll = BoolFlag < 0;
  std::swap(Width, Height);
  SetSize(Width, Height);
  SetScrollSize(ThumbHeight, ThumbWidth);
}

void Scroll::ApplyOrientation() {
  SetChangeHscroll();
  SetAttachWidget(AttachWidgetName);
}

LayerRef Scroll::AttachedWidget() const {
  if (AttachWidgetName.empty()) return {};
  // Its own page is not the current one while the scene loads, nor when it is a master page.
  const LayerRef beside = GetOwnerPage().FindLayer(AttachWidgetName);
  return beside ? beside : GetOwnerScene().GetCurrentPage().FindLayer(AttachWidgetName);
}

void Scroll::SetAttachWidget(std::string name) {
  AttachWidgetName = std::move(name);
  const LayerRef widget = AttachedWidget();
  if (!widget) return;
  SetFlickerUpdate(widget);
  const auto [width, height] = widget.GetSize();
  if (ChangeHscroll) {
    SetPosition(widget.GetPosition() + Vec3{0, (Height - height) / 2, 0});
    SetWidth(width);
    SetScrollSize(ThumbLength(width, GetMovementWidth(widget)), ThumbHeight);
  } else {
    SetPosition(widget.GetPosition() + Vec3{(width - Width) / 2, 0, 0});
    SetHeight(height);
    SetScrollSize(ThumbWidth, ThumbLength(height, GetMovementHeight(widget)));
  }
}

void Scroll::SetFlickerUpdate(const LayerRef& attachWidget) {
  const MovementRef movement = attachWidget.GetMovement();
  if (!movement) return;
  SetScrollPos(ChangeHscroll ? movement.GetScrollPosition().x : movement.GetScrollPosition().y);
}

float Scroll::GetMovementHeight(const LayerRef& widget) {
  const Util::Rect box = Util::GetChildBoundingBox(widget);
  return box.top - box.bottom;
}

float Scroll::GetMovementWidth(const LayerRef& widget) {
  const Util::Rect box = Util::GetChildBoundingBox(widget);
  return box.right - box.left;
}

void Scroll::OnPress(float x, float y) {
  Log("obj scroll = " + GetName());
  OnDrag(x, y);
  EffectCall(*this, MediaFormat, SoundPress);
}

void Scroll::OnDrag(float x, float y) {
  const MovementRef movement = AttachedWidget().GetMovement();
  if (ChangeHscroll) {
    ArrangeScrollPosX(x);
    movement.SetScrollPosX(Value);
  } else {
    ArrangeScrollPosY(y);
    movement.SetScrollPosY(Value);
  }
}

}  // namespace orvanta
