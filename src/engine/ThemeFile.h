#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>

namespace orvanta {

// A theme's text files (its scenes, its manifest, its wallpaper's settings) are read whole, so that one is
// refused beyond this before anything of it is read.
inline constexpr std::size_t kLargestThemeFile = 4 << 20;

// Begins with the file and line 1.
struct ThemeFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The whole file. `admit`, when given, hears its size before it is read, and may throw. Throws ThemeFileError
// when the file is larger than the bound or cannot be read.
std::string ReadThemeFile(const std::string& file, const std::function<void(std::size_t)>& admit = {});

}  // namespace orvanta
