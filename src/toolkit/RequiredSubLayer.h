#pragma once

#include "engine/LayerRef.h"

namespace orvanta {

// A fixed part that the scene has to give a control. Its lack is logged once; the empty handle then lets the
// control skip whatever it would do to the part.
class RequiredSubLayer {
 public:
  explicit RequiredSubLayer(const char* name) : name_(name) {}

  LayerRef Of(const LayerRef& control);

 private:
  const char* name_;
  bool reported_ = false;
};

}  // namespace orvanta
