#include "folders/DeskFolder.h"

#include <cmath>

#include "folders/MovingStep.h"

namespace orvanta {
namespace {

constexpr float kIconsTopMargin = 55;
// The title bar rises faster than the folder's top, and so slides out of it.
constexpr float kTitleBarSpeed = 1.5f;

// From the middle of the item area's top edge; the shadow from that of its bottom edge.
constexpr Vec3 kCloseButtonOffset{-210, -20, 0};
constexpr Vec3 kBigCaptionOffset{10, -25, 0};
constexpr Vec3 kBorderOffset{0, -2, 0};
constexpr Vec3 kShadowOffset{0, 15, 0};

}  // namespace

DeskFolder::DeskFolder(const LayerRef& layer, std::string entryID, int storedIndex)
    : id(std::move(entryID)),
      index(storedIndex),
      folderLayer(layer),
      titlebarLayer(layer.FindLayer("TitleBarLayer")),
      itemAreaContainer(layer.FindLayer("ItemAreaContainer")),
      itemAreaLayer(layer.FindLayer("ItemArea")),
      captionBigLayer(layer.FindLayer("CaptionBigLayer")),
      editIconLayer(layer.FindLayer("EditFolderIconLayer")),
      itemListView(layer.FindLayer("IconListView")) {
  layer.SetOwnVisible(true);
  layer.FindLayer("DeleteFolderIconLayer").SetOwnVisible(false);
  editIconLayer.SetOwnVisible(false);

  itemListView->IsTemplate = false;
  itemListView->ContainerID = id;
  itemListView->TopMargin = kIconsTopMargin;
  itemListView->OnCreate();
  SetItemAreaHeight(itemListView.GetHeight());
  Rest();
}

void DeskFolder::SetTitle(std::string title) {
  title_ = std::move(title);
  titlebarLayer.FindLayer("CaptionLayer").SetText(title_);
  captionBigLayer.SetText(title_ + " ");
}

void DeskFolder::SetHighlighted(bool highlighted) const {
  titlebarLayer.SetTextureFileName(highlighted ? "images/folder_bg_press.png"
                                               : "images/folder_bg_normal.png");
}

void DeskFolder::SetSelected(bool selected) const {
  SetHighlighted(selected);
  editIconLayer.SetOwnVisible(selected);
}

void DeskFolder::SetItemAreaHeight(float height) const {
  itemAreaLayer.SetHeight(height);
  itemListView->SetHeight(height);
  ArrangeItemArea();
  ArrangeFolder();
}

void DeskFolder::StartMotion(Motion motion) {
  motion_ = motion;
  titlebarLayer.SetOwnVisible(true);
  itemAreaContainer.SetOwnVisible(true);
  itemListView->LockIcons();
  ArrangeFolder();
}

void DeskFolder::Step() {
  if (motion_ == Motion::kNone) return;
  const bool opening = motion_ == Motion::kExpanding;
  const float target = std::floor(HeightWhen(opening));
  const float height = StepTowards(std::floor(folderLayer.GetHeight()), target);
  if (height == target) {
    expanded_ = opening;
    return Rest();
  }
  folderLayer.SetHeight(height);
  ArrangeFolder();
}

void DeskFolder::Rest() {
  motion_ = Motion::kNone;
  folderLayer.SetHeight(HeightWhen(expanded_));
  titlebarLayer.SetOwnVisible(!expanded_);
  itemAreaContainer.SetOwnVisible(expanded_);
  if (expanded_) itemListView->UnlockIcons();
  ArrangeFolder();
}

float DeskFolder::HeightWhen(bool expanded) const {
  return (expanded ? itemAreaLayer : titlebarLayer).GetHeight();
}

void DeskFolder::ArrangeFolder() const {
  const float height = folderLayer.GetHeight();
  const float barHeight = titlebarLayer.GetHeight(), areaHeight = itemAreaLayer.GetHeight();
  const float barY = std::floor((height - barHeight) / 2 * kTitleBarSpeed);
  titlebarLayer.SetPosition(0, barY, 0);

  // While the bar is in view, the container shows only what lies below it.
  const bool belowBar = motion_ != Motion::kNone && barY - barHeight / 2 < height / 2;
  const float shown = belowBar ? std::floor((height - barHeight) / 2 + barY) : areaHeight;
  itemAreaContainer.SetHeight(shown);
  itemAreaContainer.SetPosition(0, (shown - height) / 2, 0);
  itemAreaLayer.SetPosition(0, (areaHeight - shown) / 2, 0);
}

void DeskFolder::ArrangeItemArea() const {
  const Vec3 bottom{0, -std::floor(itemAreaLayer.GetHeight() / 2), 0};
  const Vec3 top = bottom + Vec3{0, itemAreaLayer.GetHeight(), 0};
  // A header keeps its own parts, and itself in place by its constraints.
  if (!itemAreaLayer.FindLayer("HeaderLayer")) {
    itemAreaLayer.FindLayer("CloseButton").SetPosition(top + kCloseButtonOffset);
    captionBigLayer.SetPosition(top + kBigCaptionOffset);
  }
  itemAreaLayer.FindLayer("BorderLayer").SetPosition(top + kBorderOffset);
  itemAreaLayer.FindLayer("ShadowLayer").SetPosition(bottom + kShadowOffset);
  itemAreaLayer.UpdateConstraints();
}

}  // namespace orvanta
