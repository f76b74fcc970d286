#pragma once

#include <array>
#include <functional>
#include <string>

#include "desk/GridGeometry.h"
#include "engine/LayerRef.h"

namespace orvanta {

// The six icons that stand in for a grid's items in the authoring tool. The first is the item template
// itself, for the designer to edit; the others are faint copies of it, which replace the children of
// `container`.
struct SampleIcons {
  // In UTF-8: dialler, mail, browser, contacts, calculator, camera.
  using Names = std::array<const char*, 6>;
  using NameWriter = std::function<void(const LayerRef& item, const std::string& name)>;

  LayerRef block, container;
  GridGeometry grid;
  // Samples beyond these are left out.
  float columns = 0, rows = 0;

  void Show(const Names& names, const NameWriter& writeName) const;
};

}  // namespace orvanta
