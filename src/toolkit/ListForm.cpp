#include "toolkit/ListForm.h"

#include <algorithm>

#include "engine/MovementRef.h"
#include "framework/ClassRecord.h"
#include "framework/Page.h"

namespace orvanta {
namespace {

constexpr char kKeyHook[] = "ListForm_Branch_OnKeyDown";
constexpr char kClickHook[] = "ListForm_OnChildClick";

Box BoxOf(const LayerRef& layer) { return Box::Around(layer.GetPosition().xy(), layer.GetSize()); }

// Binds the hook to every child and notes what it replaces. A child that has it already would call itself.
void HookChildren(const LayerRef& list, MessageId id, const char* hook,
                  std::map<int, std::string>& replaced) {
  for (const LayerRef& child : list.GetLayers()) {
    if (child.GetEventHandler(id) == hook) continue;
    replaced[child.GetId()] = child.GetEventHandler(id);
    child.SetEventHandler(id, hook);
  }
}

void CallReplaced(const LayerRef& child, const std::map<int, std::string>& replaced) {
  if (const auto found = replaced.find(child.GetId()); found != replaced.end())
    child.CallHandler(found->second);
}

}  // namespace

ClassRecord ListForm::Record() {
  return Describe<ListForm>("ListForm")
      .Size(&ListForm::Width, &ListForm::Height)
      .Property("Direction", &ListForm::Direction, &ListForm::SetDirection)
      .Property("Transparent", &ListForm::Transparent, &ListForm::ApplyTransparent)
      .Property("RoundX", &ListForm::RoundX, &ListForm::SetRoundX)
      .Property("RoundY", &ListForm::RoundY, &ListForm::SetRoundY)
      .Property("ImageBack", &ListForm::ImageBack, &ListForm::SetImage)
      .Property("CurSelectedIndex", &ListForm::CurSelectedIndex)
      .Property("Entrance", &ListForm::Entrance)
      .Property("ForceScale", &ListForm::ForceScale)
      .Property("Damping", &ListForm::Damping,
                [](ListForm& list, float damping) { list.GetMovement().SetDamping(damping); })
      .Property("FlickScale", &ListForm::FlickScale)
      .Property("FlickSpeed", &ListForm::FlickSpeed)
      .Property("Mapping", &ListForm::Mapping)
      .Property("Items", &ListForm::Items)
      .Property("ItemBlockName", &ListForm::ItemBlockName)
      .Property("UseBuffer", &ListForm::UseBuffer)
      .Property("BufferItemCount", &ListForm::BufferItemCount)
      .Property("MaxItemCount", &ListForm::MaxItemCount)
      .Property("CustomItemPosCallback", &ListForm::CustomItemPosCallback)
      .Fields({"TextHAlign"}, "CENTER")
      .Fields({"TextVAlign"}, "MIDDLE")
      .Fields({"TextColor"}, ValueText(Color{0, 0, 0}))
      .Fields({"Circular", "initialized"}, "false")
      .Fields({"VertScrollName", "HorzScrollName"}, "")
      .Fields({"WidgetEventTotalDepth"}, "3")
      .Fields({"scrollPos", "ellapsedTime", "tmpArg", "currentKey", "tempX", "tempY", "cntX", "cntY"}, "0")
      .Fields({"listFormWidth", "listFormHeight", "scrollDist"}, "0")
      .Fields({"bestListForm_TOP", "bestListForm_BOTTOM", "bestListForm_LEFT", "bestListForm_RIGHT"}, "0")
      .Fields({"ListForm_TOP", "ListForm_BOTTOM", "ListForm_LEFT", "ListForm_RIGHT"}, "0")
      .Fields({"Item_TOP", "Item_BOTTOM", "Item_LEFT", "Item_RIGHT"}, "0")
      .Method("SetDirection", "dir")
      .Method("SetScrollPos", "s")
      .Method("GetScrollPos")
      .Method("SetMargin", "value")
      .Method("SetBound", "min_val, max_val")
      .Method("SetAutoBoundRecalc", "auto_calc")
      .Method("SetImage", "filename")
      .Method("GetImage")
      .Method("SetListFormSize", "w, h")
      .Method("GetListFormSize")
      .Method("GetSelIndex")
      .On(ON_RECALC_LAYOUT, &ListForm::DelegateRecalcLayout)
      .On(ON_FLICKER, &ListForm::OnFlicker)
      .On(ON_SELECTION_CHANGE, "ListForm_OnSelChanged", &ListForm::OnSelChanged)
      .On(ON_SHOW, &ListForm::OnShow)
      .Ignores(kClickMessages)
      .Ignores(kTouchMessages)
      .Ignores(kDragDropMessages)
      .Ignores(kLifeMessages)
      .Ignores(kFocusMessages)
      .Ignores({ON_TIMER, ON_UPDATE})
      .Unhandled({ON_FLICKER_UPDATE})
      .Handler(kKeyHook, &ListForm::OnBranchKeyDown)
      .Handler(kClickHook, &ListForm::OnChildClick)
      .Handler("ListForm_OnKeySelChanged", &ListForm::OnKeySelChanged)
      .EmptyHandlers({"ListForm_FocusGroupInit", "ListForm_ItemLayer_OnClick", "ListForm_Item_OnFocusIn",
                      "ListForm_CreateObject", "ListForm_DestroyObject", "ListForm_Invalidate",
                      "ListForm_Move", "ListForm_Redraw", "ListForm_SetSize", "ListForm_SetSkin",
                      "ListForm_GetFocus", "ListForm_SetFocus"})
      .Function("ListForm.SetScrollPos",
                [](Call& call) { Ref<ListForm>(call.Layer())->SetScrollPos(call.Get("position", 0.0f)); })
      .Function("ListForm.HookChildClicks",
                [](Call& call) { Ref<ListForm>(call.Layer())->HookChildClicks(); });
}

void ListForm::OnCreate() {
  SetMovement(true);
  SetSize(Width, Height);
  SetRoundX(RoundX);
  SetRoundY(RoundY);
  ApplyTransparent();
  if (!ImageBack.empty()) SetTextureFileName(ImageBack);
  ApplyDirection();
  const MovementRef movement = GetMovement();
  movement.SetDamping(Damping);
  movement.SetFlickScale(FlickScale);
  movement.SetFlickSpeed(FlickSpeed);
}

void ListForm::OnPropertyUpdate(std::string_view name) {
  if (name == "Constraints") return FollowPageState();
  Widget::OnPropertyUpdate(name);
}

void ListForm::ApplyTransparent() { SetTransparent((100 - Transparent) / 100 * 255); }

void ListForm::FollowPageState() {
  SetSize(Width, Height);
  const Page* page = GetOwnerScene().GetCurrentPage().As<Page>();
  if (!page) return;
  if (page->State == "PORTRAIT" || page->State == "DUAL") SetDirection("VERT");
  if (page->State == "LANDSCAPE") SetDirection("HORZ");
}

void ListForm::SetImage(std::string filename) {
  ImageBack = std::move(filename);
  SetTextureFileName(ImageBack);
}

void ListForm::SetListFormSize(float width, float height) {
  SetWidth(width);
  SetHeight(height);
}

void ListForm::SetScrollPos(float position) {
  if (IsVertical()) {
    GetMovement().SetScrollPosY(position);
  } else {
    GetMovement().SetScrollPosX(position);
  }
}

float ListForm::GetScrollPos() const {
  const Vec2 position = GetMovement().GetScrollPosition();
  return IsVertical() ? position.y : position.x;
}

void ListForm::SetMargin(float value) { GetMovement().SetMargin(value); }

void ListForm::SetBound(float min, float max) { GetMovement().SetBound(min, max); }

void ListForm::SetAutoBoundRecalc(bool automatic) { GetMovement().SetAutoBoundRecalc(automatic); }

void ListForm::SetDirection(std::string direction) {
  const bool turns = direction != Direction;
  Direction = std::move(direction);
  if (turns) AlignPositions();
  ApplyDirection();
}

void ListForm::ApplyDirection() {
  RecalcPosition();
  GetMovement().SetDirection(IsVertical() ? QV_DIRECTION_PORTRAIT : QV_DIRECTION_LANDSCAPE);
}

void ListForm::AlignPositions() {
  if (!IsVertical() && Direction != "HORZ") return;
  for (const LayerRef& child : GetLayers()) {
    const auto [x, y, z] = child.GetPosition();
    child.SetPosition(IsVertical() ? Vec3{-x, -y, z} : Vec3{-y, -x, z});
    Ref<Widget>(child)->SetWidth(Width);
  }
}

std::pair<LayerRef, LayerRef> ListForm::GetBoundaryLayers() const {
  const std::vector<LayerRef> children = GetLayers();
  if (children.empty()) return {};
  const float Vec2::*axis = IsVertical() ? &Vec2::y : &Vec2::x;
  const auto by = [axis](const Vec2 Box::*edge) {
    return [=](const LayerRef& a, const LayerRef& b) { return BoxOf(a).*edge.*axis < BoxOf(b).*edge.*axis; };
  };
  return {*std::max_element(children.begin(), children.end(), by(&Box::max)),
          *std::min_element(children.begin(), children.end(), by(&Box::min))};
}

void ListForm::RecalcPosition() {
  const auto [leading, trailing] = GetBoundaryLayers();
  if (IsVertical()) {
    MoveLayers(0, Height / 2 - BoxOf(leading).max.y);
  } else {
    MoveLayers(-Width / 2 - BoxOf(trailing).min.x, 0);
  }
}

void ListForm::MoveLayers(float dx, float dy) {
  for (const LayerRef& child : GetLayers()) child.SetPosition(child.GetPosition() + Vec3{dx, dy, 0});
}

void ListForm::OnShow() {
  if (std::exchange(isInit_, true)) return;
  HookChildren(*this, ON_KEY_DOWN, kKeyHook, handlers_);
  if (IsDesignTime()) return;
  AnimateEntrance(Entrance);
  InitializeListForm();
}

void ListForm::OnFlicker(float dx, float dy, float dt) {
  if (GetLayoutName().empty()) GetMovement().Accelerate(dx, dy, dt, ForceScale);
}

void ListForm::OnSelChanged(const LayerRef& selected) {
  if (const int index = GetLayerIndex(selected); index >= 0) SetIndex(CurSelectedIndex = index);
}

void ListForm::OnKeySelChanged(const LayerRef& selected) {
  if (const int index = GetLayerIndex(selected); index >= 0) CurSelectedIndex = index;
}

void ListForm::OnBranchKeyDown(const LayerRef& child) {
  if (const ListForm* list = child.GetParent().As<ListForm>()) CallReplaced(child, list->handlers_);
}

void ListForm::HookChildClicks() { HookChildren(*this, ON_CLICK, kClickHook, OldEventHandlers); }

void ListForm::OnChildClick(const LayerRef& child) {
  const Ref<ListForm> list = child.GetParent();
  if (!list) return;
  CallReplaced(child, list->OldEventHandlers);
  // A scene may have bound a handler of its own to the message.
  if (const int index = list.GetLayerIndex(child); index >= 0) list.SetIndex(index);
  SendEvent(list, ON_SELECTION_CHANGE, child);
}

}  // namespace orvanta
