/*
 * Packs bitmaps into GL textures and takes their room back when the sprites go. Add frames a small
 * bitmap, tries the pages in use and makes a new page if none has room; AddAlone makes a page for
 * one bitmap. A page deals out its rows as shelves and each shelf its columns. The atlas holds
 * pages weakly and sprites share them, so a page lives as long as its sprites. The context must
 * still be there when the last sprite goes, because that deletes the texture.
 */
#include "backend/Atlas.h"

#include <GLES3/gl3.h>
// The extensions need the types of the header above.
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstring>

#include "backend/SpanAllocator.h"

namespace orvanta {

// A texture, dealt out in shelves of similar height.
class AtlasPage {
 public:
  AtlasPage(int width, int height, bool takesBlueFirst)
      : width_(width), height_(height), format_(takesBlueFirst ? GL_BGRA_EXT : GL_RGBA), rows_(height) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, format_, width, height, 0, format_, GL_UNSIGNED_BYTE, nullptr);
    // The pixels have blue first, so uploading them as RGBA puts blue into the red channel. The
    // swizzle swaps the two back whenever the texture is sampled.
    if (!takesBlueFirst) {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_BLUE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
    }
  }
  AtlasPage(const AtlasPage&) = delete;
  AtlasPage& operator=(const AtlasPage&) = delete;
  ~AtlasPage() { glDeleteTextures(1, &texture_); }

  GLuint Texture() const { return texture_; }
  int TakenArea() const { return takenArea_; }
  Vec2 ToUv(int x, int y) const { return {static_cast<float>(x) / width_, static_cast<float>(y) / height_}; }

  std::optional<Sprite::Slot> Store(const Bitmap& bitmap) {
    const std::optional<Sprite::Slot> slot = Take(bitmap.width, bitmap.height);
    if (!slot) return std::nullopt;
    takenArea_ += slot->width * slot->height;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, slot->x, slot->y, slot->width, slot->height, format_, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
    return slot;
  }

  void Give(const Sprite::Slot& slot) {
    takenArea_ -= slot.width * slot.height;
    Shelf& shelf = shelves_.at(slot.y);
    shelf.columns.Give(slot.x, slot.width);
    // The rows go back only once the whole shelf is free; they can then become a shelf of another
    // height.
    if (!shelf.columns.IsUnused()) return;
    rows_.Give(slot.y, shelf.height);
    shelves_.erase(slot.y);
  }

 private:
  struct Shelf {
    int height;
    SpanAllocator columns;
  };
  static constexpr int kShelfStep = 8;

  std::optional<Sprite::Slot> Take(int width, int height) {
    // Rounding lets bitmaps of nearly the same height share a shelf: 18 rows take a shelf of 24.
    // The page's height is the limit, or a page made for one bitmap of 18 rows could not hold it.
    const int shelfHeight = std::min((height + kShelfStep - 1) / kShelfStep * kShelfStep, height_);
    for (auto& [y, shelf] : shelves_) {
      if (shelf.height != shelfHeight) continue;
      if (const auto x = shelf.columns.Take(width)) return Sprite::Slot{*x, y, width, height};
    }
    const auto y = rows_.Take(shelfHeight);
    if (!y) return std::nullopt;
    Shelf& shelf = shelves_.emplace(*y, Shelf{shelfHeight, SpanAllocator(width_)}).first->second;
    // A new shelf is as wide as the page, so a bitmap no wider than that finds its columns here.
    return Sprite::Slot{*shelf.columns.Take(width), *y, width, height};
  }

  int width_, height_;
  GLenum format_;
  GLuint texture_ = 0;
  SpanAllocator rows_;
  std::map<int, Shelf> shelves_;  // by their first row
  int takenArea_ = 0;
};

namespace {

constexpr int kPageSide = 1024;
constexpr int kMaxSharedSide = 512;
// Limits the long ones too: 512 by 128 just shares a page, 512 by 129 does not.
constexpr int kMaxSharedArea = 256 * 256;

// Repeats the outermost pixels, so that filtering at an edge never reads a neighbour in the page.
Bitmap WithBorder(const Bitmap& bitmap) {
  Bitmap framed(bitmap.width + 2, bitmap.height + 2);
  for (int y = 0; y < framed.height; ++y) {
    // Needs at least one row and one column. With 4 rows, the framed rows 0 and 1 both copy row 0,
    // and 4 and 5 both copy row 3.
    const Pixel* row = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.height - 1));
    framed.At(0, y) = row[0];
    std::copy_n(row, bitmap.width, &framed.At(1, y));
    framed.At(framed.width - 1, y) = row[bitmap.width - 1];
  }
  return framed;
}

}  // namespace

// The slot includes the border, while uv and size leave it out: a slot 18 wide with a border of 1
// shows 16 texels. The page is moved only after texture and uv have been read from it, which rests
// on the order of the members in the class.
Sprite::Sprite(std::shared_ptr<AtlasPage> page, Slot slot, int border, bool opaque)
    : texture(page->Texture()),
      uv{page->ToUv(slot.x + border, slot.y + border),
         page->ToUv(slot.x + slot.width - border, slot.y + slot.height - border)},
      size{static_cast<float>(slot.width - 2 * border), static_cast<float>(slot.height - 2 * border)},
      opaque(opaque),
      page_(std::move(page)),
      slot_(slot) {}

// Runs before page_ is released, so the page is still there to take the slot.
Sprite::~Sprite() { page_->Give(slot_); }

Atlas::Atlas() {
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide_);
  const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  takesBlueFirst_ = extensions && std::strstr(extensions, "GL_EXT_texture_format_BGRA8888");
}

bool Atlas::IsSmall(Vec2 size) {
  return std::max(size.x, size.y) <= kMaxSharedSide && size.x * size.y <= kMaxSharedArea;
}

std::unique_ptr<Sprite> Atlas::Add(const Bitmap& bitmap) {
  if (!IsSmall({static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}))
    return AddAlone(bitmap);

  const Bitmap framed = WithBorder(bitmap);
  // Leaves only pages that can be locked, which the loop below relies on.
  std::erase_if(pages_, [](const auto& page) { return page.expired(); });
  for (const auto& weak : pages_) {
    const std::shared_ptr<AtlasPage> page = weak.lock();
    if (const auto slot = page->Store(framed)) return std::make_unique<Sprite>(page, *slot, 1, bitmap.opaque);
  }
  const auto page = std::make_shared<AtlasPage>(kPageSide, kPageSide, takesBlueFirst_);
  pages_.push_back(page);
  // A framed bitmap has at most 514 texels a side, so an empty page has room for it.
  return std::make_unique<Sprite>(page, *page->Store(framed), 1, bitmap.opaque);
}

std::unique_ptr<Sprite> Atlas::AddAlone(const Bitmap& bitmap) {
  const auto page = std::make_shared<AtlasPage>(bitmap.width, bitmap.height, takesBlueFirst_);
  // Without a border uv runs from 0 to 1, which repeating the texture needs.
  return std::make_unique<Sprite>(page, *page->Store(bitmap), 0, bitmap.opaque);
}

int Atlas::SharedArea() const {
  int area = 0;
  for (const auto& weak : pages_) {
    if (const auto page = weak.lock()) area += page->TakenArea();
  }
  return area;
}

}  // namespace orvanta
