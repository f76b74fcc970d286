#pragma once

#include <optional>
#include <string>

#include "backend/Bitmap.h"
#include "engine/Media.h"

namespace orvanta {

// From the header alone; nothing when the file is no image.
std::optional<ImageSize> ReadImageSize(const std::string& file);
bool IsVectorImage(const std::string& file);
// Decodes the file to see whether it can be drawn: "" when it can, else why not.
std::string FindImageFault(const std::string& file);

// Both throw std::runtime_error with the reason.
Bitmap DecodeImage(const std::string& file, ImageSize size);
void SavePng(const Bitmap& opaqueBitmap, const std::string& file);

}  // namespace orvanta
