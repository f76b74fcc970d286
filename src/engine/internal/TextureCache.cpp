/*
 * Hands out shared textures by scene and path, and measures the image behind one only when it is
 * first asked for. Both maps hold weak pointers: sources_ goes by scene file and path, images_ by
 * resolved file, so scenes that name the same file share one image. Get fills the first map, and
 * Look reaches the second through Measure. A source keeps its image alive and remembers a refusal,
 * until RefreshIcons looks again.
 */
#include "engine/internal/TextureCache.h"

#include <algorithm>
#include <utility>

#include "engine/Media.h"
#include "engine/internal/World.h"

namespace orvanta {

// An empty answer accepts the size; a side of exactly kLargestImageSide still passes.
std::string FindImageSizeFault(int width, int height) {
  if (std::max(width, height) <= kLargestImageSide) return "";
  return Format("it is larger than %d pixels a side", kLargestImageSide);
}

const std::string& Texture::GetFileName() const { return source_ ? source_->path : kNoText; }

Vec2 Texture::GetSize() const {
  const ImageFile* image = source_ ? source_->Image() : nullptr;
  return image ? Vec2{float(image->width), float(image->height)} : Vec2{};
}

const ImageFile* TextureSource::Image() {
  if (!looked) cache.Look(*this);
  return image.get();
}

Texture TextureCache::Get(const Scene& scene, const std::string& path, int line) {
  if (path.empty()) return {};
  // Must come before the slot is made, because a new slot is empty and would be swept away.
  if (sources_.size() >= sweepAt_) ForgetUnused();
  // The separator keeps "a" with "bc" apart from "ab" with "c".
  std::weak_ptr<TextureSource>& slot = sources_[scene.file + '\n' + path];
  std::shared_ptr<TextureSource> source = slot.lock();
  if (!source) slot = source = std::make_shared<TextureSource>(TextureSource{*this, path, scene.file, line});
  return Texture(std::move(source));
}

void TextureCache::Look(TextureSource& source) {
  // Set whatever the outcome, so a refused file is not tried again at every call of Image.
  source.looked = true;
  std::string why = "it is not an image";
  if (const auto file = world_.paths.Resolve(source.path, source.sceneFile, &why))
    source.image = Measure(*file);
  if (std::string fault = source.image ? FindImageSizeFault(source.image->width, source.image->height) : "";
      !fault.empty()) {
    why = std::move(fault);
    source.tooLarge = true;
    source.image.reset();
  }
  // A success clears the fault, so a later refusal is logged even if its reason is an old one.
  const std::string before = std::exchange(source.fault, source.image ? "" : why);
  if (source.image || source.fault == before) return;
  world_.log.Print(Format("Error: %s:%d: cannot use image \"%s\": %s", source.sceneFile.c_str(), source.line,
                          source.path.c_str(), why.c_str()));
}

bool TextureCache::RefreshIcons() {
  // A resolver may name textures of its own meanwhile. The other files belong to the themes, which change
  // only with an upgrade of the program.
  std::vector<std::shared_ptr<TextureSource>> looked;
  for (const auto& [key, slot] : sources_) {
    auto source = slot.lock();
    if (source && source->looked && world_.paths.NamesIcon(source->path)) looked.push_back(std::move(source));
  }
  bool changed = false;
  for (const std::shared_ptr<TextureSource>& source : looked) {
    // Held meanwhile, so that the other users of an unchanged file keep sharing it.
    const std::shared_ptr<const ImageFile> before = std::move(source->image);
    source->tooLarge = false;
    Look(*source);
    // Compares pointers: an unchanged file gets its old image back from Measure, and two refusals
    // in a row are both null.
    changed = changed || source->image != before;
  }
  return changed;
}

std::shared_ptr<const ImageFile> TextureCache::Measure(const std::string& file) {
  Measured& measured = images_[file];
  // Taken before measuring, so a file that changes meanwhile no longer matches its stamp and is
  // measured again at the next look.
  const FileStamp stamp = FileStamp::Of(file);
  if (auto known = measured.image.lock(); known && measured.stamp == stamp) return known;
  const std::optional<ImageSize> size = world_.media.MeasureImage(file);
  if (!size || size->width <= 0 || size->height <= 0) return nullptr;
  auto image = std::make_shared<ImageFile>();
  image->file = file;
  image->width = size->width;
  image->height = size->height;
  measured = {image, stamp};
  return image;
}

int TextureCache::CountImages() const {
  return std::count_if(images_.begin(), images_.end(),
                       [](const auto& entry) { return !entry.second.image.expired(); });
}

void TextureCache::ForgetUnused() {
  std::erase_if(sources_, [](const auto& entry) { return entry.second.expired(); });
  std::erase_if(images_, [](const auto& entry) { return entry.second.image.expired(); });
  // Doubling keeps sweeps rare as the map grows: with 40 sources left, the next one comes at 144.
  sweepAt_ = 2 * sources_.size() + 64;
}

}  // namespace orvanta
