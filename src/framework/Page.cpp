#include "framework/Page.h"

#include "framework/ClassRecord.h"

namespace orvanta {

ClassRecord Page::Record() {
  return Describe<Page>("Page")
      .Property("State", &Page::State, &Page::UpdateMasterPage)
      .Property("PrevState", &Page::PrevState)
      .Property("PortraitMaster", &Page::PortraitMaster)
      .Property("LandscapeMaster", &Page::LandscapeMaster)
      .Property("DualMaster", &Page::DualMaster)
      .On(ON_SHOW, &Page::OnShow)
      .On(ON_DISPLAY_ENTER, &Page::EnterAnim)
      .On(ON_DISPLAY_EXIT, &Page::ExitAnim)
      .On(ON_DISPLAY_PORTRAIT, &Page::OnDisplayPortrait)
      .On(ON_DISPLAY_LANDSCAPE, &Page::OnDisplayLandscape)
      .On(ON_DISPLAY_DUAL, &Page::OnDisplayDual)
      .Ignores({ON_ANIMATION_START, ON_ANIMATION_END, ON_LOAD, ON_UNLOAD, ON_HIDE, ON_KEY_DOWN, ON_KEY_UP,
                ON_DISPLAY_DIR_CHANGED, ON_TIMER})
      .Unhandled({ON_UPDATE, ON_CREATE, ON_PROPERTY_UPDATE});
}

void Page::UpdateMasterPage() {
  const Vec2 display = GetOwnerScene().GetDisplaySize();
  if (State == "PORTRAIT") {
    ApplyState(PortraitMaster, display);
  } else if (State == "LANDSCAPE") {
    ApplyState(LandscapeMaster, {display.y, display.x});
  } else if (State == "DUAL") {
    ApplyState(DualMaster, {display.y / 2, display.x});
  }
}

void Page::ApplyState(const std::string& master, Vec2 size) {
  const PageRef page(*this);
  page.SetMasterPage(master);
  SetSize(size.x, size.y);
  const LayerRef background = FindLayer("Background");
  (background ? background : page.GetMasterPage().FindLayer("Background")).SetSize(size.x, size.y);
  page.SetDirection(State);
}

void Page::ChangeState(std::string state) {
  PrevState = std::exchange(State, std::move(state));
  UpdateMasterPage();
}

void Page::PlayMenuAnimation(bool reverse) {
  const AnimationRef animation = PageRef(*this).FindAnimation("Show_Menu");
  animation.SetReverse(reverse);
  animation.Play();
}

void Page::OnShow() {
  const LayerRef focus = PageRef(*this).GetDefaultFocus();
  if (!focus || GetOwnerScene().IsInline()) return;
  Engine& engine = GetEngine();
  engine.ResetHighlight();
  engine.Highlight(engine.ActivateFocusGroup(focus.GetFocusGroup()));
}

}  // namespace orvanta
