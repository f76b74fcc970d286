#pragma once

#include <optional>
#include <string_view>

namespace orvanta {

struct Anchor {
  bool vertical = false;
  int side = 0;  // -1 left or bottom, 0 the centre, 1 right or top
};

std::optional<Anchor> FindAnchor(std::string_view name);

}  // namespace orvanta
