#pragma once

#include <string>

#include "framework/Widget.h"

namespace orvanta {

// A layer that shows a page of another scene document.
class Inline : public Widget {
 public:
  static ClassRecord Record();

  float Width = 100;
  float Height = 100;
  std::string InlineURL;
  std::string InlinePage;

  void OnCreate() override;

  void SetURL(std::string url);
  const std::string& GetURL();
  void SetPage(std::string page);
  const std::string& GetPage();

 private:
  void OnShow();
};

}  // namespace orvanta
