/*
 * A desk shows sample icons while a theme is designed and the home's stored items when it runs;
 * LoadsItems tells whether the latter applies. OnCreate sets up and arranges the items, then turns
 * on the drag layout, and SetDeskIndex repeats the setup for another desk's items. Record ties the
 * properties, messages and item handlers to these methods.
 */
#include "desk/Desk.h"

#include "desk/SampleIcons.h"
#include "framework/ClassRecord.h"
#include "home/HomeAppUtil.h"

namespace orvanta {
namespace {

constexpr int kOtherHomeStoreOffset = 20;
constexpr float kCellSpeed = 10;
constexpr char kSamplesLayer[] = "Desk";
constexpr SampleIcons::Names kSampleNames{"다이얼러", "이메일", "인터넷 브라우저",
                                          "주소록",   "계산기", "카메라"};

// An item's touches are handled by the desk that holds it now.
template <void (Desk::*Handler)(const LayerRef& item, Vec2 point)>
void ToOwningDesk(const LayerRef& item, float x, float y) {
  // The parent is looked up as each touch comes, so an item that has moved to another desk needs
  // no new handler. While its parent is no desk, the touch is dropped.
  if (Desk* desk = item.GetParent().As<Desk>()) (desk->*Handler)(item, {x, y});
}

}  // namespace

ClassRecord Desk::Record() {
  // A new size goes through ApplySize, and a new grid or margin lays out the samples again.
  // DeskIndex names no such method: SetDeskIndex is what loads the other desk's items.
  return Describe<Desk>("Desk")
      .Property("Width", &Desk::Width, &Desk::ApplySize)
      .Property("Height", &Desk::Height, &Desk::ApplySize)
      .Scales(&Desk::Width, &Desk::Height)
      .Property("GridX", &Desk::GridX, &Desk::UpdateItemsInDesignTime)
      .Property("GridY", &Desk::GridY, &Desk::UpdateItemsInDesignTime)
      .Property("TopMargin", &Desk::TopMargin, &Desk::UpdateItemsInDesignTime)
      .Property("BottomMargin", &Desk::BottomMargin, &Desk::UpdateItemsInDesignTime)
      .Property("LeftMargin", &Desk::LeftMargin, &Desk::UpdateItemsInDesignTime)
      .Property("RightMargin", &Desk::RightMargin, &Desk::UpdateItemsInDesignTime)
      .Property("DeskIndex", &Desk::DeskIndex)
      .Property("IsTemplate", &Desk::IsTemplate)
      .Property("ItemScale", &Desk::ItemScale)
      .Method("OnDragDrop", "obj, src, x, y")
      .Method("OnDragOver", "obj, src, x, y")
      .Method("OnDragLeave", "obj, src, x, y")
      .Method("SetFormSize", "w,h")
      .On(ON_RECALC_LAYOUT, &Desk::DelegateRecalcLayout)
      .On(ON_DDROP_START, &Desk::OnDDropStart)
      .On(ON_DDROP_MOVE, &Desk::OnDDropMove)
      .On(ON_DDROP_OVER, &Desk::OnDDropOver)
      .On(ON_DDROP_END, &Desk::OnDDropEnd)
      .Ignores(kClickMessages)
      .Ignores(kTouchMessages)
      .Ignores({ON_TIMER})
      .Ignores(kLifeMessages)
      .Ignores(kFocusMessages)
      .Unhandled({ON_UPDATE})
      .Handler("DeskItem_OnPress", &ToOwningDesk<&Desk::OnItemPress>)
      .Handler("DeskItem_OnRelease", &ToOwningDesk<&Desk::OnItemRelease>)
      .Handler("DeskItem_OnClick", &ToOwningDesk<&Desk::OnItemClick>)
      .Handler("DeskItem_OnLongPress", &ToOwningDesk<&Desk::OnItemLongPress>)
      .Handler("DeskItem_OnDrag",
               [](const LayerRef& item) { item.GetEngine().GetCurrentEvent().recycle = true; });
}

void Desk::OnCreate() {
  Width = GetWidth();
  Height = GetHeight();
  // Does nothing outside design time, just as the branch below is skipped within it.
  UpdateItemsInDesignTime();
  if (LoadsItems()) {
    SetupDesk();
    ArrangeDesk();
    ResolveLayoutConflicts();
    SetupDragLayout();
    // The controller gets a touch on an item as the next layer beneath, not as an ancestor.
    for (MessageId id : kTouchMessages) SetEventFlag(id, kStopsHere);
  }
  SetFormSize(Width, Height);
}

// A template that its theme did not mark as one would repair desk 1 against a grid that no desk has.
bool Desk::LoadsItems() const {
  // HasHome matters beyond this test: GetDeskIndex asks Home() for its mode.
  return !IsDesignTime() && HasHome() && !IsTemplate && GetName() != kTemplateName;
}

void Desk::SetupDragLayout() {
  SetCanDrop(true);
  // The layout type is set before GetLayout is asked for the layout whose speed is changed.
  SetLayoutType("DragLayout", 5, 4, 72, 72);
  GetLayout().SetCellSpeed(kCellSpeed);
  InitOriginLayout(true);
  DelegateRecalcLayout();
  AllowDrag(false);
}

void Desk::ApplySize() {
  SetSize(Width, Height);
  FindSubLayer(kSamplesLayer).SetSize(Width, Height);
  // Comes after both sizes are set, so that the samples are laid out on the new one.
  UpdateItemsInDesignTime();
}

void Desk::SetFormSize(float width, float height) {
  // The old size is kept while the new one is stored, for the children's positions are stretched
  // from one to the other.
  const Vec2 old{std::exchange(Width, width), std::exchange(Height, height)};
  SetSize(width, height);
  StretchChildPositions(*this, old);
}

int Desk::GetDeskIndex() const { return StoreIndex(DeskIndex, Home().homeMode); }

// Keeps the two homes' desks apart in one store: desk 3 is stored as 3, or as 23 in
// HOME_MODE_ANOTHER. This holds while the desk numbers of one home span no more than 20.
int Desk::StoreIndex(int deskIndex, HomeMode mode) {
  return deskIndex + (mode == HOME_MODE_ANOTHER ? kOtherHomeStoreOffset : 0);
}

void Desk::SetDeskIndex(int deskIndex) {
  // Stored even when no items are loaded, so a template or a desk in design still keeps its
  // number.
  DeskIndex = deskIndex;
  if (!LoadsItems()) return;
  SetupDesk();
  Rearrange();
}

void Desk::UpdateItemsInDesignTime() {
  const LayerRef samples = FindSubLayer(kSamplesLayer), block = FindLayer(HomeAppUtil::kAppIconBlock);
  if (!IsDesignTime() || !samples || !block) return;
  // Measured before the icons are shown, since the callback below limits each name to
  // iconNameLayerWidth_.
  MeasureNameLayer(block);
  const SampleIcons icons{block, samples, GetLayoutFactors(), float(GridX), float(GridY)};
  icons.Show(kSampleNames, [&](const LayerRef& item, const std::string& name) {
    // The template's name layer keeps the designed width.
    HomeAppUtil::UpdateItemNameLayerImpl(item, name,
                                         {.maxWidth = iconNameLayerWidth_, .modifyWidth = item != block});
  });
}

}  // namespace orvanta
