/*
 * Finds installed fonts through fontconfig and reads their glyphs through FreeType. A name becomes
 * a pattern, the pattern a font file, and the file an open face; the FontId handed out is an index
 * into the list of fonts. Advance, Kerning and Rasterise all start from ShapeOf, which settles
 * once for each font and character which face draws it, so that spacing and picture agree.
 * Distances are given in ems, and only Rasterise deals in pixels.
 */
#include "backend/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

#include "backend/Owned.h"

namespace orvanta {
namespace {

constexpr char kDefaultFamily[] = "Roboto";
// Ascent and descent in ems, for a font that has no face.
constexpr FontMetrics kUsualMetrics{0.93f, 0.24f};
// FreeType counts pixels in 64ths.
constexpr int kSubpixels = 64;

using Pattern = Owned<FcPattern, FcPatternDestroy>;

const FcChar8* AsFc(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

// Fontconfig's constants name other properties too: "bold" is a weight, but "italic" is a slant
// and so gives the regular weight here, as an unknown word does.
int WeightNamed(const std::string& name) {
  const FcConstant* constant = FcNameGetConstant(AsFc(name.c_str()));
  return constant && std::string_view(constant->object) == FC_WEIGHT ? constant->value : FC_WEIGHT_REGULAR;
}

Pattern PatternOf(const std::string& family, int weight) {
  Pattern pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, AsFc(family.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight);
  FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
  return pattern;
}

// Fontconfig answers with the nearest font even when the family is not installed, so the answer
// has to be compared with what was asked. A font may carry several family names, and one that
// agrees is enough.
bool IsOfFamily(const Pattern& font, const std::string& family) {
  FcChar8* name = nullptr;
  for (int i = 0; font && FcPatternGetString(font.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(name, AsFc(family.c_str())) == 0) return true;
  }
  return false;
}

// Copies the slot's picture into the middle of a larger one. A picture of 10 by 12 with left 2 and
// top 9 becomes 12 by 14 at offset (1, -10): FreeType counts top upwards, the offset counts down,
// and the border takes one more pixel each way.
GlyphImage ImageOf(const FT_GlyphSlotRec& slot) {
  const int width = slot.bitmap.width, height = slot.bitmap.rows;
  if (width == 0 || height == 0) return {};
  GlyphImage image{Bitmap(width + 2, height + 2), {slot.bitmap_left - 1.f, -slot.bitmap_top - 1.f}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Rows lie `pitch` bytes apart, which may be more than the width.
      const std::uint8_t ink = slot.bitmap.buffer[y * slot.bitmap.pitch + x];
      image.bitmap.At(x + 1, y + 1) = {ink, ink, ink, ink};
    }
  }
  return image;
}

}  // namespace

class Fonts::Library {
 public:
  // Without a face the character is blank. The advance is in ems.
  struct Shape {
    FT_Face face = nullptr;
    FT_UInt index = 0;
    float advance = 0;
  };

  FontId Find(const std::string& name) {
    // The number is provisional: it holds if a font is added below, and is replaced if the face is
    // already listed.
    const auto [known, isNew] = ids_.try_emplace(name, fonts_.size());
    if (!isNew) return known->second;

    const std::size_t colon = name.find(':');
    // "Lato:bold" splits into family and weight, "Lato" alone is regular, and ":bold" is the
    // default family in bold.
    const std::string family = colon == 0 || name.empty() ? kDefaultFamily : name.substr(0, colon);
    const int weight = colon == name.npos ? FC_WEIGHT_REGULAR : WeightNamed(name.substr(colon + 1));
    Pattern match = Match(PatternOf(family, weight));
    if (!IsOfFamily(match, family)) match = Match(PatternOf(kDefaultFamily, weight));
    const FT_Face face = Open(match);

    // Names of one face share a number, and so their glyphs.
    for (std::size_t id = 0; id < fonts_.size(); ++id) {
      // Names for which nothing opens meet here as well, since their faces are all null. The entry
      // keeps the weight of the name that came first.
      if (fonts_[id].face == face) return known->second = id;
    }
    fonts_.push_back({face, weight});
    return known->second;
  }

  FT_Face FaceOf(FontId id) { return FontOf(id).face; }

  const Shape& ShapeOf(FontId id, char32_t character) {
    Font& font = FontOf(id);
    const auto [known, isNew] = font.shapes.try_emplace(character);
    Shape& shape = known->second;
    // A control character, such as a line break, keeps the empty shape: no face and no advance.
    if (!isNew || character < U' ') return shape;

    shape.face = FaceWith(font, character);
    if (!shape.face) return shape;
    shape.index = FT_Get_Char_Index(shape.face, character);
    FT_Fixed advance = 0;
    // Unscaled, the advance is in the font's own units and does not depend on the size that
    // Rasterise last set on the face: 1024 units of 2048 to the em give 0.5.
    FT_Get_Advance(shape.face, shape.index, FT_LOAD_NO_SCALE, &advance);
    shape.advance = static_cast<float>(advance) / shape.face->units_per_EM;
    return shape;
  }

 private:
  struct Font {
    FT_Face face;
    int weight;
    std::vector<FT_Face> fallbacks;
    std::unordered_map<char32_t, Shape> shapes;
  };

  // A number out of range stands for the default font, which is added if it is not there yet.
  Font& FontOf(FontId id) { return fonts_[static_cast<std::size_t>(id) < fonts_.size() ? id : Find("")]; }

  // Tries the font itself, then the fallbacks it already has, and only then asks fontconfig. Glyph
  // 0 is FreeType's sign for a missing character. If nothing has the character, the font's own
  // face is returned, which may be null.
  FT_Face FaceWith(Font& font, char32_t character) {
    const auto has = [&](FT_Face face) { return face && FT_Get_Char_Index(face, character) != 0; };
    if (has(font.face)) return font.face;
    for (const FT_Face face : font.fallbacks) {
      if (has(face)) return face;
    }

    Pattern wanted = PatternOf("sans-serif", font.weight);
    const Owned<FcCharSet, FcCharSetDestroy> characters(FcCharSetCreate());
    FcCharSetAddChar(characters.get(), character);
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());
    // Han characters are drawn differently from language to language; this favours a Korean font
    // for them.
    FcPatternAddString(wanted.get(), FC_LANG, AsFc("ko"));
    const FT_Face face = Open(Match(std::move(wanted)));
    return has(face) ? font.fallbacks.emplace_back(face) : font.face;
  }

  // Both substitutions must come before the match, as fontconfig expects a completed pattern. The
  // result is null if the configuration cannot be loaded, which IsOfFamily and Open accept.
  Pattern Match(Pattern wanted) {
    if (!config_) config_.reset(FcInitLoadConfigAndFonts());
    if (!config_) return nullptr;
    FcConfigSubstitute(config_.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    return Pattern(FcFontMatch(config_.get(), wanted.get(), &result));
  }

  FT_Face Open(const Pattern& font) {
    FcChar8* name = nullptr;
    if (!font || FcPatternGetString(font.get(), FC_FILE, 0, &name) != FcResultMatch) return nullptr;
    int index = 0;
    FcPatternGetInteger(font.get(), FC_INDEX, 0, &index);
    if (FT_Library library = nullptr; !freeType_ && FT_Init_FreeType(&library) == 0) freeType_.reset(library);

    const auto* file = reinterpret_cast<const char*>(name);
    // One file can hold several faces, so the index is part of the key. A face that failed to open
    // leaves an empty entry and is tried again next time.
    auto& face = faces_[{file, index}];
    if (FT_Face opened = nullptr; !face && FT_New_Face(freeType_.get(), file, index, &opened) == 0) {
      face.reset(opened);
    }
    return face && FT_IS_SCALABLE(face) ? face.get() : nullptr;
  }

  Owned<FcConfig, FcConfigDestroy> config_;
  // Must stay above faces_: members are destroyed from the last to the first, and faces have to be
  // closed before the library that made them. The pointers in fonts_ are borrowed from faces_.
  Owned<FT_LibraryRec_, FT_Done_FreeType> freeType_;
  std::map<std::pair<std::string, int>, Owned<FT_FaceRec, FT_Done_Face>> faces_;
  std::vector<Font> fonts_;
  std::unordered_map<std::string, FontId> ids_;
};

Fonts::Fonts() : library_(std::make_unique<Library>()) {}
// Defined here because the header only declares Library, and unique_ptr needs the whole type to
// delete it.
Fonts::~Fonts() = default;

FontId Fonts::Find(const std::string& name) { return library_->Find(name); }

FontMetrics Fonts::Measure(FontId font) {
  const FT_Face face = library_->FaceOf(font);
  if (!face) return kUsualMetrics;
  const float em = face->units_per_EM;
  // FreeType's descender is negative below the baseline, so it is turned round: 1900 and -500
  // units of 2048 give about 0.93 and 0.24.
  return {face->ascender / em, -face->descender / em};
}

float Fonts::Advance(FontId font, char32_t character) { return library_->ShapeOf(font, character).advance; }

float Fonts::Kerning(FontId font, char32_t left, char32_t right) {
  const Library::Shape first = library_->ShapeOf(font, left), second = library_->ShapeOf(font, right);
  // Glyph indices mean something only within one face, so a pair split between a font and its
  // fallback has no kerning.
  if (!first.face || first.face != second.face) return 0;
  FT_Vector kerning{};
  FT_Get_Kerning(first.face, first.index, second.index, FT_KERNING_UNSCALED, &kerning);
  return static_cast<float>(kerning.x) / first.face->units_per_EM;
}

GlyphImage Fonts::Rasterise(FontId font, char32_t character, const GlyphStyle& style) {
  const Library::Shape shape = library_->ShapeOf(font, character);
  // Light hinting moves nothing sideways, so the unhinted advances still hold.
  const int flags = FT_LOAD_NO_BITMAP | (style.hinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING);
  // A width of 0 means the same as the height, and a resolution of 0 means 72 dots per inch, where
  // a point is a pixel. An em of 12.25 pixels is passed as 784.
  if (!shape.face || FT_Set_Char_Size(shape.face, 0, std::lround(style.size * kSubpixels), 0, 0) != 0 ||
      FT_Load_Glyph(shape.face, shape.index, flags) != 0) {
    return {};
  }
  const FT_GlyphSlot slot = shape.face->glyph;
  // Moved after loading, so that hinting does not see the shift, and before rendering, so that the
  // edges are smoothed for it. A shift of 0.25 is 16 units.
  FT_Outline_Translate(&slot->outline, std::lround(style.shift * kSubpixels), 0);
  // The face has a single slot, which the next glyph overwrites, so the picture is copied out at
  // once.
  return FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0 ? ImageOf(*slot) : GlyphImage{};
}

}  // namespace orvanta
