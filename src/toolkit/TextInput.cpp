/*
 * Adds a byte limit, a password mask and focus handling to the shared text field. Committed and
 * composing text pass through TakesCommitted and TakesComposing, which compare the size of the
 * text object's content with MaxLength. Masking depends on the engine's input method: under the
 * new one a password change applies at once, under the old one SetTexts applies it.
 */
#include "toolkit/TextInput.h"

#include "engine/Encoding.h"

namespace orvanta {
namespace {

constexpr char kZoomSubLayer[] = "ti_zoom";
constexpr float kZoomScale = 1.5f;

}  // namespace

ClassRecord TextInput::Record() {
  return WithAlignment(DescribeField<TextInput>("TextInput"))
      .Property("Text", &TextInput::Text, &TextInput::SetTexts)
      .Property("PasswordMode", &TextInput::PasswordMode, &TextInput::OnPasswordChanged)
      .Property("PasswordChar", &TextInput::PasswordChar, &TextInput::OnPasswordChanged)
      .Property("MaxLength", &TextInput::MaxLength, &TextInput::ApplyMaxLength)
      .Fields({"MaxBytes", "bZoom"}, "false")
      .Fields({"VSpace"}, "0")
      .Fields({"gText", "gTextofKor"}, "")
      .Method("SetPasswordMode", "flag")
      .Method("GetPasswordMode")
      .Method("SetMaxBytes")
      .On(ON_CLICK, &TextInput::PlaceCaret)
      .On(ON_FOCUS_IN, &TextInput::OnFocusIn);
}

TextInput::TextInput() : Aligned(300, 62) {
  HAlign = "LEFT";
  ImageBack = "*/shared/widgets/images/textinput_back.png";
  ImageFocus = "*/shared/widgets/images/textinput_focus.png";
}

// The background and the alignment stay as the scene gave them until they first change.
void TextInput::OnCreate() {
  TextField::OnCreate();
  const LayerRef zoom = FindSubLayer(kZoomSubLayer);
  // A field 300 wide gives 120 here, which the scale of 1.5 shows as 180.
  zoom.SetSize(Width / 3 + 20, Height);
  zoom.SetScale(kZoomScale, kZoomScale, kZoomScale);
  SetTexts(Text);
  if (GetEngine().IsNewInputMethod()) SetTextMaxBytes(MaxLength);
  // Under the new input method SetTexts does not mask, so it has to happen here.
  ApplyMask();
}

void TextInput::SetTexts(std::string text) {
  Text = std::move(text);
  ShowText();
  if (!GetEngine().IsNewInputMethod()) ApplyMask();
  // The caret counts characters, not bytes, so the string's size would overshoot with multi-byte
  // text.
  const int end = CountCharacters(Text);
  SetCaretPos(end);
  FindSubLayer(kZoomSubLayer).SetCaretPos(end);
}

void TextInput::SetImage(const std::string& state, std::string filename) {
  TextField::SetImage(state, std::move(filename));
  SetState(state);
}

void TextInput::SetPasswordMode(bool flag) {
  PasswordMode = flag;
  OnPasswordChanged();
}

// Under the old input method the change shows at the next SetTexts.
void TextInput::OnPasswordChanged() {
  if (GetEngine().IsNewInputMethod()) ApplyMask();
}

// The text object masks as it draws, so that editing always works on the real text.
void TextInput::ApplyMask() {
  SetTextPassword(PasswordMode);
  if (!PasswordChar.empty()) SetTextPasswordChar(PasswordChar.front());
}

void TextInput::ApplyMaxLength() {
  SetTexts(Text);
  SetTextMaxBytes(MaxLength);
}

bool TextInput::TakesCommitted(int bytes, int firstByte) const {
  // With a limit of 10 and 8 bytes present, 2 more fit and 3 do not. Text that keeps the
  // composition counts as 0 bytes, so it is refused only when the content is already over the
  // limit.
  return MaxLength <= 0 || HasRoomFor(KeepsComposition(firstByte) ? 0 : bytes);
}

void TextInput::OnFocusIn() {
  SetState("FOCUS_IN");
  const LayerRef current = GetEngine().ActivateFocusGroup(GetFocusGroup());
  // If the focus group gives no layer, the field itself is highlighted.
  GetEngine().Highlight(current ? current : LayerRef(*this));
}

}  // namespace orvanta
