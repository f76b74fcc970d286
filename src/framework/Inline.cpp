#include "framework/Inline.h"

#include "framework/ClassRecord.h"

namespace orvanta {

ClassRecord Inline::Record() {
  return Describe<Inline>("Inline")
      .Size(&Inline::Width, &Inline::Height)
      .Property("InlineURL", &Inline::InlineURL, &Inline::SetURL)
      .Property("InlinePage", &Inline::InlinePage, &Inline::SetPage)
      .Method("SetURL", "url")
      .Method("GetURL")
      .Method("SetPage", "page")
      .Method("GetPage")
      .On(ON_RECALC_LAYOUT, &Inline::DelegateRecalcLayout)
      .On(ON_SHOW, &Inline::OnShow)
      .Ignores(kClickMessages)
      .Ignores({ON_SELECTION_CHANGE, ON_TIMER, ON_HIDE, ON_FOCUS_IN, ON_FOCUS_OUT})
      .Unhandled({ON_UPDATE});
}

void Inline::OnCreate() {
  SetSize(Width, Height);
  SetFill(false);
  SetClipChild(true);
  SetSelectable(false);
  SetURL(InlineURL);
  SetPage(InlinePage);
}

void Inline::SetURL(std::string url) {
  SetInlineURL(url);
  InlineURL = std::move(url);
}

const std::string& Inline::GetURL() { return InlineURL = GetInlineURL(); }

void Inline::SetPage(std::string page) {
  SetInlinePage(page);
  InlinePage = std::move(page);
}

const std::string& Inline::GetPage() { return InlinePage = GetInlinePage(); }

void Inline::OnShow() { SetPage(GetInlinePage()); }

}  // namespace orvanta
