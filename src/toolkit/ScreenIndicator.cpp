#include "toolkit/ScreenIndicator.h"

#include <algorithm>

#include "framework/ClassRecord.h"

namespace orvanta {
namespace {

// Of more pages than dots, the first four and the last four have a dot each; the rest share the middle one.
constexpr int kMostDots = 9;
constexpr int kMiddleDot = 5;
// Far more than fit on a screen. A scene can ask for a million, and each is a layer.
constexpr int kMostUncappedDots = 200;
constexpr float kArrowX = 220;

bool IsFinalPage(int page, int pageCount) {
  return page > pageCount - (kMostDots - kMiddleDot) && page <= pageCount;
}

int DotOfPage(int page, int pageCount) {
  if (IsFinalPage(page, pageCount)) return kMostDots - (pageCount - page);
  return page > pageCount ? page : std::min(page, kMiddleDot);
}

}  // namespace

ClassRecord ScreenIndicator::Record() {
  using Self = ScreenIndicator;
  return Describe<Self>("ScreenIndicator")
      .Property("Width", &Self::Width, &Self::ArrangePageIcons)
      .Property("Height", &Self::Height, &Self::SetHeight)
      .Scales(&Self::Width, &Self::Height)
      .Property("IconBlockWidth", &Self::IconBlockWidth, &Self::ArrangePageIcons)
      .Property("IconNormal", &Self::IconNormal, &Self::ReloadIcons)
      .Property("IconActive", &Self::IconActive, &Self::ReloadIcons)
      .Property("IconLeftIndi", &Self::IconLeftIndi, &Self::ReloadIcons)
      .Property("IconRightIndi", &Self::IconRightIndi, &Self::ReloadIcons)
      .Property("ShowActivePageNumber", &Self::ShowActivePageNumber, &Self::UpdatePageIcons)
      .Property("PageCount", &Self::PageCount, &Self::SetPageCount)
      .Property("OriginalPageCount", &Self::OriginalPageCount)
      .Property("bFinalPage", &Self::bFinalPage)
      .Property("ActivePageIndex", &Self::ActivePageIndex)
      .Property("IsDeskIndicator", &Self::IsDeskIndicator)
      .Property("OnPageChanged", &Self::OnPageChanged)
      .Property("iconWidth", &Self::iconWidth)
      .Property("iconHeight", &Self::iconHeight)
      .Fields({"IconFocused"}, "*/shared/widgets/images/indicator_active.png")
      .Fields({"AttachWidgetName"}, "")
      .Method("SetPageCount", "pageCount")
      .Method("SetActivePage", "pageIndex")
      .Method("GetPageIconLayer", "pageIndex")
      .Ignores(kClickMessages)
      .Ignores(kTouchMessages)
      .Ignores({ON_TIMER})
      .Ignores(kLifeMessages)
      .Ignores(kFocusMessages)
      .Unhandled({ON_UPDATE})
      .Function("ScreenIndicator.SetActivePage",
                [](Call& call) { Ref<Self>(call.Layer())->SetActivePage(call.Get("page", 1)); });
}

void ScreenIndicator::OnCreate() {
  SetSize(Width, Height);
  // Older scenes saved the dots as children.
  if (IsDesignTime()) DeleteLayerAll();
  ReloadIcons();
}

void ScreenIndicator::SetPageCount(int pageCount) {
  const bool capped = !IsDeskIndicator && pageCount > kMostDots;
  PageCount = capped ? kMostDots : pageCount;
  OriginalPageCount = capped ? pageCount : 1;
  SetupIndicator();
}

void ScreenIndicator::SetActivePage(int pageIndex) {
  if (IsCapped()) bFinalPage = IsFinalPage(pageIndex, OriginalPageCount);
  const int dot = IsCapped() ? DotOfPage(pageIndex, OriginalPageCount) : pageIndex;
  const int previous = std::exchange(ActivePageIndex, dot);
  UpdatePageIcons();
  if (!GetEngine().HasFunction(OnPageChanged)) return;
  Call call{*this};
  GetEngine().CallFunction(OnPageChanged, call.Set("previous", previous).Set("current", dot));
}

LayerRef ScreenIndicator::GetPageIconLayer(int dot) const {
  return IsDesignTime() || dot < 1 || dot > std::ssize(dots_) ? LayerRef() : dots_[dot - 1];
}

bool ScreenIndicator::IsCapped() const { return OriginalPageCount > kMostDots; }

void ScreenIndicator::LoadTextures() {
  const SceneRef scene = GetOwnerScene();
  textureIconNormal_ = scene.CreateTexture(IconNormal);
  textureIconActive_ = scene.CreateTexture(IconActive);
  textureIconLeftIndi_ = scene.CreateTexture(IconLeftIndi);
  textureIconRightIndi_ = scene.CreateTexture(IconRightIndi);
}

void ScreenIndicator::ReloadIcons() {
  LoadTextures();
  SetupIndicator();
}

void ScreenIndicator::SetupIndicator() {
  if (textureIconNormal_) {
    iconWidth = textureIconNormal_.GetSize().x;
    iconHeight = textureIconNormal_.GetSize().y;
  }
  PageCount = std::clamp(PageCount, 1, kMostUncappedDots);
  (IsDesignTime() ? GetSubLayerRoot() : *this).DeleteLayerAll();
  dots_.clear();
  for (int dot = 1; dot <= PageCount; ++dot)
    dots_.push_back(AddIcon("IndicatorPage" + std::to_string(dot), {iconWidth, iconHeight}));
  ArrangePageIcons();
  leftArrow_ = AddArrow("pageIconLeft", textureIconLeftIndi_, -kArrowX);
  rightArrow_ = AddArrow("pageIconRight", textureIconRightIndi_, kArrowX);
  UpdatePageIcons();
}

// At design time the icons are sub layers, which the authoring tool does not save.
LayerRef ScreenIndicator::AddIcon(std::string name, Vec2 size) {
  const LayerRef icon = GetOwnerScene().CreateLayer(std::move(name));
  icon.SetSize(size.x, size.y);
  icon.SetSelectable(false);
  if (IsDesignTime()) {
    AddSubLayer(icon);
  } else {
    AddLayer(icon);
  }
  return icon;
}

LayerRef ScreenIndicator::AddArrow(std::string name, const Texture& texture, float x) {
  const LayerRef arrow = AddIcon(std::move(name), texture.GetSize());
  arrow.SetTexture(texture);
  arrow.SetPosition(x, 0, 0);
  return arrow;
}

void ScreenIndicator::ArrangePageIcons() {
  for (int dot = 1; dot <= std::ssize(dots_); ++dot) ArrangePageIcon(dots_[dot - 1], dot);
  SetWidth(IconBlockWidth * PageCount);
}

void ScreenIndicator::ArrangePageIcon(const LayerRef& icon, int dot) const {
  icon.SetPosition((dot - (PageCount + 1) / 2.0f) * IconBlockWidth, 0, 0);
}

void ScreenIndicator::UpdatePageIcons() {
  for (int dot = 1; dot <= std::ssize(dots_); ++dot) UpdatePageIcon(dots_[dot - 1], dot);
  UpdatePageSpinIcons();
}

void ScreenIndicator::UpdatePageIcon(const LayerRef& icon, int dot) {
  const bool active = dot == ActivePageIndex;
  icon.SetTexture(active ? textureIconActive_ : textureIconNormal_);
  if (!active || !ShowActivePageNumber) return icon.SetText("");
  icon.SetFontName(GetFontName());
  icon.SetFontSize(GetFontSize());
  icon.SetTextColor(GetTextColor());
  icon.SetText(std::to_string(dot));
}

void ScreenIndicator::UpdatePageSpinIcons() {
  const bool hints = IsCapped() && !IsDesignTime();
  const bool pastTheFirstPages = ActivePageIndex >= kMiddleDot;
  leftArrow_.SetVisible(hints && pastTheFirstPages);
  rightArrow_.SetVisible(hints && !(pastTheFirstPages && bFinalPage));
}

}  // namespace orvanta
