#pragma once

#include <string>

#include "toolkit/TextField.h"

namespace orvanta {

// A multi-line text box. It is enabled only in the state "FOCUS_IN", and the OK key takes and gives back the
// engine's event lock.
class TextArea : public TextField {
 public:
  static ClassRecord Record();
  TextArea();

  float VSpace = 0;

  void OnCreate() override;

  // The caret goes to the beginning.
  void SetTexts(std::string text);
  void SetState(std::string state) override;

 private:
  std::string ZoomLayerPrefix() const override { return "ta_"; }
  bool KeepsComposition(int firstByte) const override { return firstByte >= 0xFC; }

  void OnClick(float x, float y);
  void OnFocusIn() { SetState("FOCUS_IN"); }
  void OnKeyDown(int key);
};

}  // namespace orvanta
