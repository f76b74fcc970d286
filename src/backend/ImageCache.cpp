#include "backend/ImageCache.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "backend/ImageCodec.h"

namespace orvanta {
namespace {

// From this window scale on, NAME@2x.png stands in for NAME.png.
constexpr float kDenseScale = 1.25f;
constexpr float kVectorSide = 4096;
// A copy that fits exactly is the sharpest and the cheapest to draw. The limit is for layers whose size is
// animated; they go on with halvings of the full size.
constexpr std::size_t kExactCopiesOfSmall = 3;
// 512 MB. A theme's file of a hundred bytes can ask for 64 MB.
constexpr float kMostTexels = 128 << 20;

// Zooming is usually an animation, so it is followed in a few coarse steps.
float DetailFor(float zoom, bool small) {
  if (zoom > 1.25f) return 2;
  if (zoom > 0.55f || !small) return 1;
  return zoom > 0.28f ? 0.5f : 0.25f;
}

// Rounds up, so that images which lie side by side leave no gap.
float WholeTexels(float wanted, float full) {
  return wanted > 1 ? std::min(std::ceil(wanted - 0.01f), full) : 1;
}

float HalveTowards(float full, float wanted) {
  while (full >= 2 * wanted) full = std::ceil(full / 2);
  return full;
}

// Linear filtering is good for shrinking to a half.
bool Serves(Vec2 size, Vec2 wanted) {
  return size.x >= wanted.x && size.y >= wanted.y && size.x < 2 * wanted.x && size.y < 2 * wanted.y;
}

}  // namespace

void ImageCache::BeginFrame(long frame, float windowScale) {
  frame_ = frame;
  std::erase_if(entries_, [](const auto& entry) { return entry.second.image.expired(); });
  if (windowScale == windowScale_) return;

  windowScale_ = windowScale;
  Trim(frame);
  for (auto& [image, entry] : entries_) ChooseFile(entry, *image);
}

const Sprite* ImageCache::Find(const ImageFile& image, const Request& request) {
  const auto [position, isNew] = entries_.try_emplace(&image);
  Entry& entry = position->second;
  if (isNew) {
    entry.image = image.weak_from_this();
    ChooseFile(entry, image);
  }
  if (entry.broken) return nullptr;

  const bool small = Atlas::IsSmall(request.size);
  const Vec2 detailed = request.size * DetailFor(request.zoom, small);
  const Vec2 wanted{WholeTexels(detailed.x, entry.fullSize.x), WholeTexels(detailed.y, entry.fullSize.y)};
  Copy* best = nullptr;
  for (Copy& copy : entry.copies) {
    if (copy.tiled != request.tiled || !Serves(copy.sprite->size, wanted)) continue;
    if (!best || copy.sprite->size == wanted) best = &copy;
  }

  const bool mayFitExactly = entry.copies.size() < (small ? kExactCopiesOfSmall : 1);
  if (mayFitExactly && !(best && best->sprite->size == wanted)) {
    best = Decode(entry, wanted, request.tiled);
  } else if (!best) {
    const Vec2 size{HalveTowards(entry.fullSize.x, wanted.x), HalveTowards(entry.fullSize.y, wanted.y)};
    best = Decode(entry, size, request.tiled);
  }
  if (!best) return nullptr;
  best->lastFrame = frame_;
  return best->sprite.get();
}

void ImageCache::Trim(long frame) {
  for (auto& [image, entry] : entries_) {
    std::erase_if(entry.copies, [&](const Copy& copy) {
      return copy.lastFrame < frame && Atlas::IsSmall(copy.sprite->size);
    });
  }
  std::erase_if(entries_,
                [](const auto& entry) { return entry.second.copies.empty() && !entry.second.broken; });
}

void ImageCache::ChooseFile(Entry& entry, const ImageFile& image) const {
  entry.file = image.file;
  Vec2 size{static_cast<float>(image.width), static_cast<float>(image.height)};
  if (IsVectorImage(image.file)) {
    size = {kVectorSide, kVectorSide};
  } else if (windowScale_ > kDenseScale && image.file.ends_with(".png")) {
    const std::string twin = image.file.substr(0, image.file.rfind('.')) + "@2x.png";
    const ImageSize twinSize = ReadImageSize(twin).value_or(ImageSize{});
    if (twinSize.width == 2 * image.width && twinSize.height == 2 * image.height) {
      entry.file = twin;
      size = size * 2;
    }
  }
  const auto limit = static_cast<float>(atlas_.MaxSide());
  entry.fullSize = {std::clamp(size.x, 1.f, limit), std::clamp(size.y, 1.f, limit)};
}

float ImageCache::TexelsHeld() const {
  float texels = 0;
  for (const auto& [image, entry] : entries_) {
    for (const Copy& copy : entry.copies) texels += copy.sprite->size.x * copy.sprite->size.y;
  }
  return texels;
}

ImageCache::Copy* ImageCache::Decode(Entry& entry, Vec2 size, bool tiled) {
  try {
    if (!Atlas::IsSmall(size) && TexelsHeld() + size.x * size.y > kMostTexels)
      throw std::runtime_error("the images in use are too large together");
    const Bitmap bitmap = DecodeImage(entry.file, {static_cast<int>(size.x), static_cast<int>(size.y)});
    return &entry.copies.emplace_back(Copy{tiled ? atlas_.AddAlone(bitmap) : atlas_.Add(bitmap), tiled});
  } catch (const std::runtime_error& error) {
    log_.Print(Format("Error: cannot decode the image %s: %s", entry.file.c_str(), error.what()));
    entry.broken = true;
    return nullptr;
  }
}

}  // namespace orvanta
