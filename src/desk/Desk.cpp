#include "desk/Desk.h"

#include "engine/Encoding.h"
#include "engine/LayoutRef.h"
#include "framework/ClassRecord.h"
#include "home/HomeAppUtil.h"

namespace orvanta {
namespace {

constexpr int kOtherHomeStoreOffset = 20;
constexpr float kCellSpeed = 10;
constexpr char kSamplesLayer[] = "Desk";
constexpr float kSampleTransparency = 128;

struct Sample {
  GridCell cell;
  const char* name;
  const char* image;
};

constexpr Sample kSampleLayout[] = {
    {{1, 1}, "다이얼러", "ic_launcher_phone_dialer.png"},
    {{2, 1}, "이메일", "ic_launcher_email_generic.png"},
    {{3, 1}, "인터넷 브라우저", "ic_launcher_browser.png"},
    {{4, 1}, "주소록", "ic_launcher_contacts.png"},
    {{1, 2}, "계산기", "ic_launcher_calculator.png"},
    {{2, 2}, "카메라", "ic_launcher_camera.png"},
};

// An item's touches are handled by the desk that holds it now.
template <void (Desk::*Handler)(const LayerRef& item, Vec2 point)>
void ToOwningDesk(const LayerRef& item, float x, float y) {
  if (Desk* desk = item.GetParent().As<Desk>()) (desk->*Handler)(item, {x, y});
}

}  // namespace

ClassRecord Desk::Record() {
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
      .Handler("DeskItem_OnDrag", [](const LayerRef& item) { item.GetEngine().GetCurrentEvent().recycle = true; });
}

void Desk::OnCreate() {
  Width = GetWidth();
  Height = GetHeight();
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
  return !IsDesignTime() && HasHome() && !IsTemplate && GetName() != kTemplateName;
}

void Desk::SetupDragLayout() {
  SetCanDrop(true);
  SetLayoutType("DragLayout", 5, 4, 72, 72);
  GetLayout().SetCellSpeed(kCellSpeed);
  InitOriginLayout(true);
  DelegateRecalcLayout();
  AllowDrag(false);
}

void Desk::ApplySize() {
  SetSize(Width, Height);
  FindSubLayer(kSamplesLayer).SetSize(Width, Height);
  UpdateItemsInDesignTime();
}

void Desk::SetFormSize(float width, float height) {
  const Vec2 old{std::exchange(Width, width), std::exchange(Height, height)};
  SetSize(width, height);
  if (old.x != 0 && old.y != 0) {
    for (const LayerRef& child : GetLayers()) {
      const Vec3 position = child.GetPosition();
      child.SetPosition(position.x * (width / old.x), position.y * (height / old.y), position.z);
    }
  }
  InitOriginLayout(true);
}

int Desk::GetDeskIndex() const {
  return DeskIndex + (Home().homeMode == HOME_MODE_ANOTHER ? kOtherHomeStoreOffset : 0);
}

void Desk::SetDeskIndex(int deskIndex) {
  DeskIndex = deskIndex;
  if (!LoadsItems()) return;
  SetupDesk();
  Rearrange();
}

void Desk::UpdateItemsInDesignTime() {
  const LayerRef samples = FindSubLayer(kSamplesLayer), block = FindLayer(HomeAppUtil::kAppIconBlock);
  if (!IsDesignTime() || !samples || !block) return;
  MeasureNameLayer(block);
  samples.DeleteLayerAll();

  for (const Sample& sample : kSampleLayout) {
    if (sample.cell.x > GridX || sample.cell.y > GridY) continue;
    // The first is the template itself, for the designer to edit; its name layer keeps the designed width.
    const bool isCopy = &sample != kSampleLayout;
    const LayerRef item = isCopy ? block.Duplicate() : block;
    if (isCopy) {
      samples.AddLayer(item);
      item.SetTransparentRecursive(kSampleTransparency);
    }
    const Vec2 position = GetLayoutFactors().GetPositionByGridPos(sample.cell);
    item.SetPosition(position.x, position.y, 0);
    UpdateItemIconLayer(item, std::string("*/shared/widgets/android/icons/") + sample.image);
    HomeAppUtil::UpdateItemNameLayerImpl(item, Utf8ToCp949(sample.name),
                                         {.maxWidth = iconNameLayerWidth_, .modifyWidth = isCopy});
  }
}

}  // namespace orvanta
