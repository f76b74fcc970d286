// Dockbar: what the authoring tool shows of it.

#include "engine/Encoding.h"
#include "home/HomeAppUtil.h"
#include "launcher/Dockbar.h"
#include "launcher/DockbarRows.h"

namespace orvanta {
namespace {

struct Sample {
  const char* name;
  const char* icon;
};

constexpr Sample kSamples[] = {{"카메라", "camera"},
                               {"이메일", "email_generic"},
                               {"주소록", "contacts"},
                               {"인터넷", "browser"},
                               {"계산기", "calculator"}};
constexpr float kCopyTransparency = 128;
// On the right; the left mirrors x.
constexpr Vec2 kSidePreview{200, -1.5f};
constexpr float kSamplesPreviewX = 180;

}  // namespace

void Dockbar::PreviewSide() {
  if (DockPosition != "left" && DockPosition != "right") return;
  SetPosition(kSidePreview.x * Side(), kSidePreview.y, 0);
  PreviewHandlePlace();
}

void Dockbar::PreviewHandlePlace() {
  if (HandlePosition == "top") PlaceHandle("0");
  if (HandlePosition == "middle") PlaceHandle("1");
  if (HandlePosition == "bottom") PlaceHandle("2");
}

// The size is fixed: an edit springs back.
void Dockbar::PreviewWidth() {
  SetWidth(DOCKBAR_WIDTH);
  GetListForm().SetWidth(GetWidth());
  UpdateItemsInDesignTime();
}

void Dockbar::PreviewHeight() {
  SetHeight(DOCKBAR_HEIGHT);
  GetListForm().SetHeight(GetHeight());
  UpdateItemsInDesignTime();
}

// The first sample is the template itself, for the designer to edit; the others are faint copies.
void Dockbar::UpdateItemsInDesignTime() {
  const LayerRef list = GetListForm(), block = FindNode(HomeAppUtil::kAppIconBlock);
  if (!IsDesignTime() || !list || !block) return;
  if (const LayerRef label = block.FindLayer(HomeAppUtil::kAppNameLayer))
    iconNameLayerWidth_ = label.GetWidth();
  list.DeleteLayerAll();

  for (int place = 0; const Sample& sample : kSamples) {
    const bool isCopy = place > 0;
    const LayerRef item = isCopy ? block.Duplicate() : block;
    if (isCopy) {
      item.SetName("");
      item.SetTransparentRecursive(kCopyTransparency);
      list.AddLayer(item);
    }
    item.SetPosition(DockbarRows::PositionOf(place++));
    HomeAppUtil::UpdateItemIconLayer(
        item, Format("*/shared/widgets/android/icons/ic_launcher_%s.png", sample.icon));
    UpdateItemNameLayer(item, Utf8ToCp949(sample.name), isCopy);
  }
  SetPosition(kSamplesPreviewX * Side(), 0, 0);
  PreviewHandlePlace();
}

}  // namespace orvanta
