#pragma once

#include <memory>
#include <string>

#include "engine/Geometry.h"

namespace orvanta {

struct TextureSource;

// An image that is larger a side is not used.
inline constexpr int kLargestImageSide = 4096;
// Why an image of that size is not used; "" when it can be.
std::string FindImageSizeFault(int width, int height);

// An image that layers can share. The file is found and measured when first needed, decoded when first drawn
// and freed when the last copy goes.
class Texture {
 public:
  Texture() = default;
  explicit Texture(std::shared_ptr<TextureSource> source) : source_(std::move(source)) {}

  explicit operator bool() const { return source_ != nullptr; }
  bool operator==(const Texture&) const = default;

  // The path as it was given.
  const std::string& GetFileName() const;
  // In pixels; 0 x 0 when the file cannot be used.
  Vec2 GetSize() const;

  TextureSource* source() const { return source_.get(); }

 private:
  std::shared_ptr<TextureSource> source_;
};

}  // namespace orvanta
