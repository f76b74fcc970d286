#include "toolkit/Search.h"

#include "framework/ClassRecord.h"
#include "home/HomeWidget.h"

namespace orvanta {

ClassRecord Search::Record() {
  return Describe<Search>("Search")
      .Property("Width", &Search::Width, &Search::SetWidth)
      .Property("Height", &Search::Height, &Search::SetHeight)
      .Property("SearchNormal", &Search::SearchNormal, &Search::SetSearchNormalImage)
      .Property("SearchClick", &Search::SearchClick)
      .Fields({"SearchDisable"}, "*/shared/widgets/images/search.png")
      .Method("SetSearchNormalImage", "path")
      .Ignores(kClickMessages)
      .Ignores(kLifeMessages)
      .Ignores(kFocusMessages)
      .Ignores({ON_DRAG, ON_FLICKER, ON_TIMER, ON_UPDATE})
      .On(ON_PRESS, &Search::ShowPressed)
      .On(ON_RELEASE, &Search::ShowNormal)
      .On(ON_LONG_PRESS, &Search::ShowNormal)
      .On(ON_CANCEL_TOUCH, &Search::ShowNormal)
      .On(ON_CLICK, &Search::OnClick);
}

void Search::SetSearchNormalImage(std::string path) {
  SearchNormal = std::move(path);
  ShowNormal();
  if (const Vec2 size = GetTexture().GetSize(); size.x > 0 && size.y > 0) {
    Width = size.x;
    Height = size.y;
  }
  SetSize(Width, Height);
}

void Search::OnClick() {
  if (HomeApplication* home = FindHome(*this)) home->ExecuteApplicationAt(APP_ID_SEARCH, *this);
}

}  // namespace orvanta
