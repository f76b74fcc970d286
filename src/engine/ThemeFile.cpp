/*
 * Reads a whole file once its size has passed the bound and the caller's own check.
 */
#include "engine/ThemeFile.h"

#include <algorithm>
#include <fstream>

#include "engine/Log.h"

namespace orvanta {

std::string ReadThemeFile(const std::string& file, const std::function<void(std::size_t)>& admit) {
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  // The stream was opened at its end, so tellg gives the size. It gives -1 after a failed open,
  // which counts as 0 here and throws at the read.
  const std::streamoff size = std::max<std::streamoff>(stream.tellg(), 0);
  if (static_cast<std::size_t>(size) > kLargestThemeFile)
    throw ThemeFileError(
        Format("%s:1: the file is larger than %zu MB", file.c_str(), kLargestThemeFile >> 20));
  if (admit) admit(size);
  std::string text(size, '\0');
  if (!stream.seekg(0).read(text.data(), text.size()))
    throw ThemeFileError(file + ":1: the file cannot be read");
  return text;
}

}  // namespace orvanta
