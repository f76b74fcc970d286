#pragma once

#include <span>
#include <string_view>

namespace orvanta {

// A way in for outside input. Whatever the bytes are, `run` must return, soon and without a sanitizer's
// report.
struct FuzzTarget {
  const char* name;
  void (*run)(std::string_view input);
};

std::span<const FuzzTarget> FuzzTargets();

// Inputs name addresses: leaves this process without a browser to open them and without a way to the web.
void CutOffFromOutside();

}  // namespace orvanta
