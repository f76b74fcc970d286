#pragma once

#include <optional>
#include <string>

#include "framework/ClassRecord.h"

namespace orvanta {

// Gives a control a text that is aligned by name.
template <class Control>
class Aligned : public Control {
 public:
  std::string HAlign = "CENTER";
  std::string VAlign = "MIDDLE";

  void SetAlign(int target, const std::string& align) {
    if (target == ALIGN_HORIZONTAL) this->SetTextHAlignName(HAlign = align);
    if (target == ALIGN_VERTICAL) this->SetTextVAlignName(VAlign = align);
  }
  std::optional<std::string> GetAlign(int target) const {
    if (target == ALIGN_HORIZONTAL) return HAlign;
    if (target == ALIGN_VERTICAL) return VAlign;
    return std::nullopt;
  }

 protected:
  using Control::Control;

  template <class T>
  static Describe<T> WithAlignment(Describe<T> record) {
    record.Property("HAlign", &T::HAlign, &T::SetTextHAlignName)
        .Property("VAlign", &T::VAlign, &T::SetTextVAlignName)
        .Method("SetAlign", "target, align")
        .Method("GetAlign", "target");
    return record;
  }

  void ApplyAlignment() {
    this->SetTextHAlignName(HAlign);
    this->SetTextVAlignName(VAlign);
  }
};

}  // namespace orvanta
