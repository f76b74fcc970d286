#pragma once

#include <string>
#include <vector>

#include "framework/Widget.h"

namespace orvanta {

// The row of dots under a paged view. More than nine pages share nine dots, and two arrows tell on which side
// the others lie.
class ScreenIndicator : public Widget {
 public:
  static ClassRecord Record();

  float Width = 150;
  float Height = 24;
  float IconBlockWidth = 40;
  std::string IconNormal = "*/shared/widgets/images/indicator_background.png";
  std::string IconActive = "*/shared/widgets/images/indicator_active.png";
  std::string IconLeftIndi = "*/shared/widgets/images/left_indi.png";
  std::string IconRightIndi = "*/shared/widgets/images/right_indi.png";
  bool ShowActivePageNumber = false;
  // The number of dots, and the real number of pages while there are more than dots (else 1).
  int PageCount = 5;
  int OriginalPageCount = 1;
  // The active page is one of the last four of more than nine.
  bool bFinalPage = false;
  // The active dot, from 1.
  int ActivePageIndex = 1;
  // Set before SetPageCount, it gives every page a dot of its own.
  bool IsDeskIndicator = false;
  // A function that gets the dots "previous" and "current" after every SetActivePage.
  std::string OnPageChanged;
  // Of a dot: the size of IconNormal, when there is one.
  float iconWidth = 10;
  float iconHeight = 10;

  void OnCreate() override;

  void SetPageCount(int pageCount);
  // From 1.
  void SetActivePage(int pageIndex);
  // Nothing at design time, when the dots are no children.
  LayerRef GetPageIconLayer(int dot) const;

 private:
  bool IsCapped() const;
  void LoadTextures();
  void ReloadIcons();
  void SetupIndicator();
  LayerRef AddIcon(std::string name, Vec2 size);
  LayerRef AddArrow(std::string name, const Texture& texture, float x);
  void ArrangePageIcons();
  void ArrangePageIcon(const LayerRef& icon, int dot) const;
  void UpdatePageIcons();
  void UpdatePageIcon(const LayerRef& icon, int dot);
  void UpdatePageSpinIcons();

  Texture textureIconNormal_, textureIconActive_, textureIconLeftIndi_, textureIconRightIndi_;
  std::vector<LayerRef> dots_;
  LayerRef leftArrow_, rightArrow_;
};

}  // namespace orvanta
