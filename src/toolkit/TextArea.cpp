#include "toolkit/TextArea.h"

namespace orvanta {

ClassRecord TextArea::Record() {
  return DescribeField<TextArea>("TextArea")
      .Property("Text", &TextArea::Text, &TextArea::ShowText)
      .Property("VSpace", &TextArea::VSpace, &TextArea::SetTextVSpace)
      .On(ON_CLICK, &TextArea::OnClick)
      .On(ON_FOCUS_IN, &TextArea::OnFocusIn)
      .On(ON_KEY_DOWN, &TextArea::OnKeyDown);
}

TextArea::TextArea() : TextField(368, 220) {
  ImageBack = "*/shared/widgets/images/textarea_normal.png";
  ImageFocus = "*/shared/widgets/images/textarea_focus.png";
}

void TextArea::OnCreate() {
  TextField::OnCreate();
  SetTextVSpace(VSpace);
  ShowText();
  SetState(State);
  SetTextMultiline(true);
}

void TextArea::SetTexts(std::string text) {
  Text = std::move(text);
  ShowText();
  SetCaretPos(0);
}

void TextArea::SetState(std::string state) {
  TextField::SetState(std::move(state));
  if (State == "FOCUS_IN" || State == "FOCUS_OUT") SetEnable(State == "FOCUS_IN");
}

void TextArea::OnClick(float x, float y) {
  if (GetTextHAlign() == kAlignStart) PlaceCaret(x, y);
}

void TextArea::OnKeyDown(int key) {
  if (key != KeyDown_Ok) return;
  const bool editing = !GetEngine().GetEventLock();
  GetEngine().SetEventLock(editing);
  if (editing) {
    // Begins as a tap on the middle of the box would.
    OnPress(0, 0);
    HideZoomGlass();
    OnFocusIn();
  } else {
    OnFocusOut();
  }
}

}  // namespace orvanta
