#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/BoxControl.h"
#include "toolkit/ZoomGlass.h"

namespace orvanta {

// What TextInput and TextArea share: editing with composition, the two backgrounds and the zoom glass. The
// engine's text object holds the text and the caret; the field decides what each input event does to them.
class TextField : public BoxControl {
 public:
  std::string Text;
  std::string State = "FOCUS_OUT";
  std::string ImageBack;
  std::string ImageFocus;
  bool ReadOnly = false;
  bool bShowZoom = false;
  bool bInitialzed = false;
  // How many characters before the caret are still being composed.
  int nSelTextLen = 0;

  void OnCreate() override;

  const std::string& GetTexts() const { return Text; }
  void SetTextRectSize(float w, float h) { Resize({w, h}); }
  Vec2 GetTextRectSize() const { return StoredSize(); }
  // "FOCUS_IN" or "FOCUS_OUT"; any other name is only stored.
  virtual void SetState(std::string state);
  // Shows at the next SetState.
  virtual void SetImage(const std::string& state, std::string filename);
  std::optional<std::string> GetImage(std::string_view state) const;
  void SetShowZoom(bool show) { bShowZoom = show; }
  bool GetShowZoom() const { return bShowZoom; }

  void InitZoomGlass();
  void ShowZoomGlass(float x, float y);
  // Also moves the caret of left-aligned text, with or without the glass.
  void MoveZoomGlass(float x, float y);
  void HideZoomGlass();

 protected:
  using BoxControl::BoxControl;

  template <class T>
  static Describe<T> DescribeField(const std::string& name) {
    Describe<T> record = DescribeBox<T>(name);
    record.Property("State", &T::State, &T::SetState)
        .Property("ImageBack", &T::ImageBack, &TextField::ApplyImages)
        .Property("ImageFocus", &T::ImageFocus, &TextField::ApplyImages)
        .Property("ReadOnly", &T::ReadOnly, &T::SetTextReadOnly)
        .Property("bShowZoom", &T::bShowZoom)
        .Property("bInitialzed", &T::bInitialzed)
        .Property("nSelTextLen", &T::nSelTextLen)
        .Fields({"ellapsedTime"}, "0")
        .Method("SetTexts", "text")
        .Method("GetTexts")
        .Method("SetTextRectSize", "w, h")
        .Method("GetTextRectSize")
        .Method("SetImage", "state, filename")
        .Method("GetImage", "state")
        .Method("SetShowZoom", "show")
        .Method("GetShowZoom")
        .Focusable()
        .On(ON_PRESS, &TextField::OnPress)
        .On(ON_DRAG, &TextField::MoveZoomGlass)
        .On(ON_RELEASE, &TextField::HideZoomGlass)
        .On(ON_CANCEL_TOUCH, &TextField::HideZoomGlass)
        .On(ON_LONG_PRESS, &TextField::ShowZoomGlass)
        .On(ON_FOCUS_OUT, &TextField::OnFocusOut)
        .On(ON_CHAR, &TextField::OnChar)
        .On(ON_CHAR_COMPOSING, &TextField::OnCharComposing)
        .Ignores({ON_FLICKER, ON_CHANGE, ON_ENTER, ON_MOVE});
    return record;
  }

  virtual std::string ZoomLayerPrefix() const = 0;
  // Whether a committed text with that first byte goes after the composing text instead of replacing it.
  virtual bool KeepsComposition(int firstByte) const = 0;
  // Whether there is room for that many more bytes.
  virtual bool TakesCommitted(int /*bytes*/, int /*firstByte*/) const { return true; }
  virtual bool TakesComposing(int /*bytes*/) const { return true; }

  void ShowText();
  void PlaceCaret(float x, float y) const;
  void OnPress(float x, float y);
  void OnFocusOut() { SetState("FOCUS_OUT"); }

 private:
  void OnChar(const std::string& text);
  void OnCharComposing(const std::string& text);
  void DeleteComposition();
  void LoadImages();
  void ApplyImages();

  Texture pTexImageBack, pTexImageFocus;
  ZoomGlass glass_;
};

}  // namespace orvanta
