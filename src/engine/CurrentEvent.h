#pragma once

#include <string>

#include "engine/LayerRef.h"

namespace orvanta {

// What a message carries; each message fills its own part.
struct MessageArgs {
  Vec2 point;        // touches and drag and drop; a flick's movement
  float time = 0;    // the frame time, or a flick's time, in seconds
  int number = 0;    // a key code or a timer's ID
  std::string text;  // typed text, or an animation's name
  LayerRef object;   // the dragged, selected or formerly focused layer
  LayerRef target;   // the drop target
};

// The record of the message that is being handled. A handler may change the two marks.
struct CurrentEvent {
  MessageId id = ON_CREATE;
  MessageArgs args;
  bool fromChild = false;
  int releaseKind = kReleaseOrdinary;
  bool recycle = false;
  bool notifyParent = true;
};

}  // namespace orvanta
