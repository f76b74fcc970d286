#pragma once

#include <string>

#include "engine/LayerRef.h"

// Themes' clock scenes that drive their own faces are late to start, or stop. These put them right once the
// scene has been loaded into the layer.
namespace orvanta {

void RegisterClockRepairs(Engine& engine);

// Both of the following, for the clock; nothing for another widget.
void FixExtWidgetBug(const LayerRef& item, const std::string& widgetID);
// Turns the hands of "AnalogBackground" once a second, if the scene left that to a timer.
void FixClockBug(const LayerRef& clockLayer);
// Gives "ClockBackground" its first tick now.
void ForceUpdateDigitalClock(const LayerRef& clockLayer);

}  // namespace orvanta
