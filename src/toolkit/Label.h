#pragma once

#include <string>

#include "toolkit/Aligned.h"
#include "toolkit/BoxControl.h"

namespace orvanta {

// A text on an optional image.
class Label : public Aligned<BoxControl> {
 public:
  static ClassRecord Record();
  Label() : Aligned(360, 60) {}

  std::string Caption = "LABEL";
  std::string ImageBack;

  void OnCreate() override;

  void SetLabel(std::string text) { SetText(Caption = std::move(text)); }
  const std::string& GetLabel() const { return Caption; }
  void SetLabelSize(float w, float h) { Resize({w, h}); }
  Vec2 GetLabelSize() const { return StoredSize(); }
};

}  // namespace orvanta
