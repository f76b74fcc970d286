#include "toolkit/Label.h"

namespace orvanta {

ClassRecord Label::Record() {
  return WithAlignment(DescribeBox<Label>("Label"))
      .Property("Caption", &Label::Caption, &Label::SetText)
      .Property("ImageBack", &Label::ImageBack, &Label::SetTextureFileName)
      .Fields({"ellapsedTime"}, "0")
      .Fields({"UseOnUpdate"}, "false")
      .Method("SetLabel", "text")
      .Method("GetLabel")
      .Method("SetLabelSize", "w, h")
      .Method("GetLabelSize")
      .Ignores({ON_MOVE});
}

void Label::OnCreate() {
  SetText(Caption);
  ApplyBox();
  SetTextureFileName(ImageBack);
  ApplyAlignment();
}

}  // namespace orvanta
