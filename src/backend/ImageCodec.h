#pragma once

#include <optional>
#include <string>

#include "backend/Bitmap.h"
#include "engine/Media.h"

namespace orvanta {

// From the header alone; nothing when the file is no image.
std::optional<ImageSize> ReadImageSize(const std::string& file);
bool IsVectorImage(const std::string& file);

// Both throw std::runtime_error with the reason.
Bitmap DecodeImage(const std::string& file, ImageSize size);
void SavePng(const Bitmap& opaqueBitmap, const std::string& file);

}  // namespace orvanta
