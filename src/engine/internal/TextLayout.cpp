/*
 * Breaks a text into lines, fits them to a box centred on the origin, and gives a pen for what is
 * drawn and a caret for each place in the text. The constructor turns the characters into running
 * pen positions, so the width of a stretch is the difference of two pens. Run then breaks,
 * measures, shortens, places and slides in that order, each step working on what the earlier ones
 * left in lines_ and layout_.
 */
#include "engine/internal/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Encoding.h"
#include "engine/Media.h"

namespace orvanta {
namespace {

constexpr char32_t kEllipsis = U'\u2026';
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// A box that was sized from a measure of its text must hold that text.
constexpr float kSlack = 0.5f;

// Covers the characters from begin up to but not including end. The newline or blank at which a
// line broke belongs to no line.
struct Line {
  std::size_t begin = 0, end = 0;
  bool shortened = false;
};

class Typesetter {
 public:
  // box_ must be declared before room_, which is computed from it. A width of 100 with an offsetX
  // of 10 leaves 100 - 20 + 0.5 = 80.5.
  Typesetter(Media& media, const TextState& text, Vec2 layerSize)
      : text_(text),
        characters_(DecodeCp949(text.Shown())),
        box_{text.width > 0 ? text.width : layerSize.x, text.height > 0 ? text.height : layerSize.y},
        room_(box_.x > 0 ? std::max(0.0f, box_.x - 2 * text.offsetX) + kSlack : kUnlimited) {
    layout_.font = media.FindFont(text.fontName);
    const FontMetrics metrics = media.MeasureFont(layout_.font);
    ascent_ = metrics.ascent * text.fontSize;
    layout_.lineHeight = (metrics.ascent + metrics.descent) * text.fontSize;
    ellipsisWidth_ = media.Advance(layout_.font, kEllipsis) * text.fontSize;

    // One entry more than there are characters, so that pens_[end] exists for the last line too.
    // Advances of 10 and 12 give 0, 10, 22.
    pens_.push_back(0);
    for (std::size_t i = 0; i < characters_.size(); ++i) {
      float advance = characters_[i] < U' ' ? 0 : media.Advance(layout_.font, characters_[i]);
      if (i + 1 < characters_.size())
        advance += media.Kerning(layout_.font, characters_[i], characters_[i + 1]);
      pens_.push_back(pens_.back() + advance * text.fontSize);
    }
  }

  TextLayout Run(bool edited) {
    BreakLines();
    for (const Line& line : lines_) layout_.size.x = std::max(layout_.size.x, WidthOf(line));
    // An empty text still has one line, which would otherwise count as a line's height.
    layout_.size.y = characters_.empty() ? 0 : HeightOf(lines_.size());
    if (!edited) Shorten();
    Place();
    if (edited) SlideToCaret();
    // Gives the result away, so a Typesetter is good for one Run.
    return std::move(layout_);
  }

 private:
  float WidthOf(const Line& line) const {
    return pens_[line.end] - pens_[line.begin] + (line.shortened ? ellipsisWidth_ : 0);
  }
  float HeightOf(std::size_t lines) const {
    // There is one gap fewer than lines: three lines of 20 with a vSpace of 5 take 3 * 25 - 5 =
    // 70.
    return lines * (layout_.lineHeight + text_.vSpace) - text_.vSpace;
  }

  void BreakLines() {
    std::size_t begin = 0, blank = 0;
    for (std::size_t i = 0; i < characters_.size(); ++i) {
      if (characters_[i] == U'\n') {
        lines_.push_back({begin, i});
        begin = i + 1;
        continue;
      }
      if (characters_[i] == U' ') blank = i;
      // The test for begin leaves at least one character on a line, however narrow the box is.
      if (!text_.multiline || i == begin || WidthOf({begin, i + 1}) <= room_) continue;
      // A blank from an earlier line, or one that opens this line, is no place to break. With room
      // for four characters "ab cd" overflows at the d, and becomes "ab" and "cd".
      const bool atBlank = blank > begin;
      lines_.push_back({begin, atBlank ? blank : i});
      begin = atBlank ? blank + 1 : i;
    }
    // Added even when it is empty, so lines_ always has a first line for Place.
    lines_.push_back({begin, characters_.size()});
  }

  void Shorten() {
    // The space above and below the letters may stick out.
    const float height = box_.y > 0 ? box_.y + text_.fontSize / 3 : kUnlimited;
    while (lines_.size() > 1 && HeightOf(lines_.size()) > height) {
      lines_.pop_back();
      // The last line left gets an ellipsis even if it is narrow, since text below it was dropped.
      lines_.back().shortened = true;
    }
    for (Line& line : lines_) {
      line.shortened = line.shortened || (WidthOf(line) > room_ && line.end - line.begin > 1);
      if (!line.shortened) continue;
      // WidthOf now counts the ellipsis. Six characters of 10 and an ellipsis of 10 in a room of
      // 50.5 shrink from 70 to 50, which leaves four characters.
      while (line.end > line.begin && (WidthOf(line) > room_ || characters_[line.end - 1] == U' '))
        --line.end;
    }
  }

  float LeftOf(const Line& line) const {
    if (text_.hAlign == kAlignStart) return -box_.x / 2 + text_.offsetX;
    if (text_.hAlign == kAlignEnd) return box_.x / 2 - text_.offsetX - WidthOf(line);
    return -WidthOf(line) / 2;
  }

  // The y axis points up, so the first line has the greatest y.
  float Top() const {
    const float height = HeightOf(lines_.size());
    if (text_.vAlign == kAlignStart) return box_.y / 2 - text_.offsetY;
    if (text_.vAlign == kAlignEnd) return -box_.y / 2 + text_.offsetY + height;
    return height / 2;
  }

  void Place() {
    float top = Top();
    layout_.bounds = Box::Around({LeftOf(lines_[0]), top}, {});
    layout_.carets.resize(characters_.size() + 1);
    for (const Line& line : lines_) {
      const float left = LeftOf(line);
      // Includes end, for the caret after the last character and for the ellipsis. Where a line
      // broke inside a word, end is also the next line's begin, and that line overwrites the
      // caret.
      for (std::size_t i = line.begin; i <= line.end; ++i) {
        const Vec2 pen{left + pens_[i] - pens_[line.begin], top - ascent_};
        layout_.carets[i] = {pen.x, top - layout_.lineHeight / 2};
        const char32_t character = i < line.end ? characters_[i] : line.shortened ? kEllipsis : U' ';
        if (character > U' ') layout_.glyphs.push_back({character, pen});
      }
      layout_.bounds = layout_.bounds.Union({{left, top - layout_.lineHeight}, {left + WidthOf(line), top}});
      top -= layout_.lineHeight + text_.vSpace;
    }
  }

  void SlideToCaret() {
    const Vec2 caret = layout_.carets[std::clamp<int>(text_.caret, 0, characters_.size())];
    const float reachX = room_ / 2;
    const float reachY = lines_.size() > 1 ? std::max(0.0f, (box_.y - layout_.lineHeight) / 2) : kUnlimited;
    // Zero while the caret is within reach. A caret at 70 with a reach of 50 moves everything by
    // -20.
    const Vec2 shift =
        Vec2{std::clamp(caret.x, -reachX, reachX), std::clamp(caret.y, -reachY, reachY)} - caret;
    for (Glyph& glyph : layout_.glyphs) glyph.pen = glyph.pen + shift;
    for (Vec2& point : layout_.carets) point = point + shift;
    layout_.bounds = {layout_.bounds.min + shift, layout_.bounds.max + shift};
  }

  const TextState& text_;
  const std::u32string characters_;
  const Vec2 box_;
  const float room_;
  float ascent_ = 0, ellipsisWidth_ = 0;
  std::vector<float> pens_;  // of each character, on one endless line
  std::vector<Line> lines_;
  TextLayout layout_;
};

}  // namespace

// Lead bytes would pair up, and leave fewer characters than the caret counts.
std::string TextState::Shown() const {
  if (!password) return text;
  return std::string(CountCharacters(text), IsLeadByte(static_cast<unsigned char>(mask)) ? '*' : mask);
}

TextLayout TextLayout::Make(Media& media, const TextState& text, Vec2 layerSize, bool edited) {
  return Typesetter(media, text, layerSize).Run(edited);
}

int TextLayout::CaretNearest(Vec2 point) const {
  // The nearest line first, then the nearest place on it.
  const auto distance = [point](Vec2 caret) {
    return std::pair(std::abs(caret.y - point.y), std::abs(caret.x - point.x));
  };
  // Of two equally near carets the earlier one wins.
  return std::min_element(carets.begin(), carets.end(),
                          [&](Vec2 a, Vec2 b) { return distance(a) < distance(b); }) -
         carets.begin();
}

}  // namespace orvanta
