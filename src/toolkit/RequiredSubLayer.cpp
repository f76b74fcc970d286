#include "toolkit/RequiredSubLayer.h"

#include <utility>

#include "engine/Log.h"

namespace orvanta {

LayerRef RequiredSubLayer::Of(const LayerRef& control) {
  LayerRef part = control.FindSubLayer(name_);
  if (!part && control && !std::exchange(reported_, true)) {
    control.Log(Format("Warning: %s \"%s\" has no sub layer \"%s\"", control.GetClassName().c_str(),
                       control.GetName().c_str(), name_));
  }
  return part;
}

}  // namespace orvanta
