#include "desk_widgets/BatteryWidget.h"

#include <algorithm>

#include "home/HomeWidget.h"

namespace orvanta {
namespace {

constexpr int kPlugAC = 1;
constexpr int kPlugUSB = 2;
constexpr int kPercentPerImage = 10;
constexpr int kMsPerHour = 3'600'000;

}  // namespace

void BatteryWidget::Initialize(const LayerRef& page) {
  page.Log("BatteryWidget:Initialize");
  BatteryWidget widget(page);
  const LayerRef root = widget.root_;
  if (EventsOf(page).OnBatteryChanged.RegisterEventHandler(root, &BatteryWidget::OnBatteryChanged))
    root.Attach(std::move(widget));
}

BatteryWidget::BatteryWidget(const LayerRef& page)
    : root_(page.FindLayer("battery")),
      batterybg_(page.FindLayer("batterybg")),
      charge_(page.FindLayer("charge")),
      capacityLayer_(page.FindLayer("capacity")),
      timespentLayer_(page.FindLayer("timespent")) {
  for (std::size_t i = 0; i < batteryTextures_.size(); ++i)
    batteryTextures_[i] = page.GetOwnerScene().CreateTexture(Format("./images/battery%zu.png", i));
}

void BatteryWidget::OnBatteryChanged(int plug, int, int level) {
  const auto hours = static_cast<int>(HostOf(root_).Android_GetElapsedRealTime() / kMsPerHour);
  UpdateBatteryInfo(plug == kPlugAC || plug == kPlugUSB, level, hours);
}

void BatteryWidget::UpdateBatteryInfo(bool isCharge, int capacity, int hours) const {
  charge_.SetVisible(isCharge);
  if (!isCharge) {
    const int fullest = static_cast<int>(batteryTextures_.size()) - 1;
    batterybg_.SetTexture(batteryTextures_[std::clamp((capacity - 1) / kPercentPerImage, 0, fullest)]);
  }
  capacityLayer_.SetText(Format("%d%%", capacity));
  timespentLayer_.SetText(Format("%dh", hours));
}

}  // namespace orvanta
