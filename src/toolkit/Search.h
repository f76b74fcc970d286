#pragma once

#include <string>

#include "framework/Widget.h"

namespace orvanta {

// The search bar: a tap starts the search application.
class Search : public Widget {
 public:
  static ClassRecord Record();

  float Width = 456;
  float Height = 75;
  std::string SearchNormal = "*/shared/widgets/images/search.png";
  std::string SearchClick = "*/shared/widgets/images/search_touch.png";

  void OnCreate() override { SetSearchNormalImage(SearchNormal); }

  // Also takes the image's size.
  void SetSearchNormalImage(std::string path);

 private:
  void ShowNormal() { SetTextureFileName(SearchNormal); }
  void ShowPressed() { SetTextureFileName(SearchClick); }
  void OnClick();
};

}  // namespace orvanta
