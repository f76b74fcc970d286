#pragma once

#include <string>

#include "toolkit/Aligned.h"
#include "toolkit/TextField.h"

namespace orvanta {

// A single-line text field with a byte limit and a password mode.
class TextInput : public Aligned<TextField> {
 public:
  static ClassRecord Record();
  TextInput();

  bool PasswordMode = false;
  std::string PasswordChar = "*";
  // In bytes of code page 949; -1 for none.
  int MaxLength = -1;

  void OnCreate() override;

  // The text is never cut to the limit. The caret goes to its end.
  void SetTexts(std::string text);
  // Also enters that state.
  void SetImage(const std::string& state, std::string filename) override;
  void SetPasswordMode(bool flag);
  bool GetPasswordMode() const { return PasswordMode; }
  // Leaves the text object's own limit as it is.
  void SetMaxBytes(int max) { MaxLength = max; }

 private:
  std::string ZoomLayerPrefix() const override { return "ti_"; }
  bool KeepsComposition(int firstByte) const override { return firstByte == 0xFC || firstByte == 0xFD; }
  bool TakesCommitted(int bytes, int firstByte) const override;
  bool TakesComposing(int bytes) const override { return MaxLength == -1 || HasRoomFor(bytes); }
  bool HasRoomFor(int bytes) const { return static_cast<int>(GetText().size()) + bytes <= MaxLength; }

  void OnFocusIn();
  void ApplyMaxLength();
  void OnPasswordChanged();
  void ApplyMask();
};

}  // namespace orvanta
