/*
 * Turns presses, drags, committed characters and composing text into edits of the engine's text
 * object, and swaps the background with the focus state. After an input edit, Text is read back
 * from that object, so it follows what the object accepted. nSelTextLen links the two input paths:
 * OnCharComposing sets it, so that a later event can replace the unfinished characters. A press
 * builds the zoom glass if it is wanted, and drags move it.
 */
#include "toolkit/TextField.h"

#include "home/Util.h"

namespace orvanta {
namespace {

constexpr int kBackspace = 8;

// Points are measured from the field's centre, so an extent of 300 allows -150 to 150.
float WithinExtent(float value, float extent) { return Util::LimitValue(value, -extent / 2, extent / 2); }

}  // namespace

void TextField::OnCreate() {
  ApplyBox();
  LoadImages();
  SetTextReadOnly(ReadOnly);
}

void TextField::SetState(std::string state) {
  State = std::move(state);
  if (State == "FOCUS_IN") SetTexture(pTexImageFocus);
  if (State == "FOCUS_OUT") SetTexture(pTexImageBack);
}

void TextField::SetImage(const std::string& state, std::string filename) {
  // GetImage serves as the check for a known state, so another name changes nothing.
  if (!GetImage(state)) return;
  (state == "FOCUS_IN" ? ImageFocus : ImageBack) = std::move(filename);
  LoadImages();
}

std::optional<std::string> TextField::GetImage(std::string_view state) const {
  if (state == "FOCUS_IN") return ImageFocus;
  if (state == "FOCUS_OUT") return ImageBack;
  return std::nullopt;
}

void TextField::LoadImages() {
  pTexImageBack = LoadTexture(ImageBack);
  pTexImageFocus = LoadTexture(ImageFocus);
}

void TextField::ApplyImages() {
  LoadImages();
  // Setting the stored state again puts the reloaded texture on the field.
  SetState(State);
}

// Whatever was being composed went with the old text; the next key must not delete part of the new one.
void TextField::ShowText() {
  SetText(Text);
  nSelTextLen = 0;
}

void TextField::OnChar(const std::string& text) {
  const int firstByte = text.empty() ? -1 : static_cast<unsigned char>(text.front());
  if (firstByte == kBackspace) {
    DeleteBeforeCaret(1);
  } else {
    // The old composition goes before the room is checked, since its bytes would count against the
    // limit. It stays gone even if the new text is refused.
    if (!KeepsComposition(firstByte)) DeleteComposition();
    if (TakesCommitted(static_cast<int>(text.size()), firstByte)) InsertText(text);
  }
  nSelTextLen = 0;
  Text = GetText();
}

void TextField::OnCharComposing(const std::string& text) {
  DeleteComposition();
  if (TakesComposing(static_cast<int>(text.size()))) {
    // The caret tells how much went in: the text object has a limit of its own.
    const int start = GetCaretPos();
    InsertText(text);
    nSelTextLen = GetCaretPos() - start;
  } else {
    GetEngine().ClearInputMethod();
  }
  Text = GetText();
}

void TextField::DeleteComposition() {
  if (nSelTextLen > 0) DeleteBeforeCaret(nSelTextLen);
  nSelTextLen = 0;
}

void TextField::PlaceCaret(float x, float y) const {
  if (GetFocus()) MoveCaretTo({x, y});
}

void TextField::OnPress(float x, float y) {
  // This comes before the caret can move, because nSelTextLen counts back from the caret.
  if (GetEngine().IsNewInputMethod()) GetEngine().FlushInputMethod();
  InitZoomGlass();
  MoveZoomGlass(x, y);
}

void TextField::InitZoomGlass() {
  if (!bShowZoom || bInitialzed) return;
  glass_.Build(*this, ZoomLayerPrefix());
  bInitialzed = true;
}

void TextField::ShowZoomGlass(float x, float y) {
  if (bShowZoom) glass_.Show({x, y});
}

void TextField::MoveZoomGlass(float x, float y) {
  Vec2 point = {x, y};
  if (bShowZoom && bInitialzed) {
    point = {WithinExtent(x, Width), WithinExtent(y, Height)};
    glass_.Move(point);
  }
  if (GetTextHAlign() == kAlignStart) MoveCaretTo(point);
}

void TextField::HideZoomGlass() {
  if (bShowZoom) glass_.Hide();
}

}  // namespace orvanta
