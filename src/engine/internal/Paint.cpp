/*
 * Rebuilds the flat list of draw items for the current stage. Paint empties the list, then
 * WalkStage calls it back for the nodes from back to front, and a short-lived LayerPainter turns a
 * node into its surface followed by its text. The walk and the painter append to the same clip
 * vector, and items name clips and glyphs by index, so the three vectors of the list belong
 * together. The highlight is kept aside and added last, over everything else.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/internal/Stage.h"
#include "engine/internal/World.h"

namespace orvanta {
namespace {

constexpr Color kHighlightColor{255, 180, 84};
constexpr float kHighlightThickness = 3;
constexpr float kCaretWidth = 2;
constexpr float kShadowOpacity = 0.7f;
constexpr int kSpecks = 36;

// Multiplies in int and treats 255 as one, so white leaves a color unchanged: 200 times 128 gives
// 25600 / 255 = 100.
Color operator*(Color a, Color b) {
  return {std::uint8_t(a.r * b.r / 255), std::uint8_t(a.g * b.g / 255), std::uint8_t(a.b * b.b / 255)};
}

float Fraction(float value) { return value - std::floor(value); }

// Turns one layer into draw items.
class LayerPainter {
 public:
  LayerPainter(DrawList& list, const Placed& placed) : list_(list), node_(placed.node), state_(node_.state) {
    item_.world = node_.InWorld();
    item_.opacity = placed.opacity;
    item_.clip = placed.clip;
  }

  void PaintSurface() {
    // A layer without area draws no surface, but its text is painted independently of this.
    if (state_.width <= 0 || state_.height <= 0) return;
    DrawItem item = item_;
    item.box = node_.OwnBox();
    item.radius = {state_.roundX, state_.roundY};
    item.color = state_.color;
    // When the texture has no image the whole surface is dropped, rather than filled with the
    // plain color.
    if (state_.texture && !AddImage(item)) return;
    switch (state_.shape.kind) {
      case Shape::Kind::kPlain:
        return list_.items.push_back(item);
      case Shape::Kind::kCloth:
        return PaintCloth(item);
      case Shape::Kind::kParticles:
        return PaintParticles(item);
    }
  }

  void PaintText(bool withCaret) {
    const TextState& text = node_.text;
    const TextLayout& layout = node_.LaidOutText();
    DrawItem item = item_;
    // With a width of 100 and an offsetX of 5 the room is 100 - 10 + 4 = 94 wide. The extra caret
    // width on both sides keeps a caret at the edge from being cut.
    const Box room = Box::Around({}, {state_.width - 2 * text.offsetX + 2 * kCaretWidth, state_.height});
    const bool overflows = !room.Contains(layout.bounds.min) || !room.Contains(layout.bounds.max);
    if (overflows && (state_.clipRender || node_.Handles(ON_CHAR))) {
      // The new clip has the layer's former clip as its parent, so both apply. Appending in the
      // middle of the walk is fine because clips are referred to by index.
      list_.clips.push_back({item.world, room, {}, item.clip});
      item.clip = list_.clips.size() - 1;
    }
    item.color = node_.DrawsSurface() ? text.color : text.color * state_.color;

    if (!layout.glyphs.empty()) PaintGlyphs(item, layout);
    if (!withCaret) return;
    // PaintGlyphs altered its own copy, so the caret still has the default kind while it shares
    // the clip and color of the text.
    item.box = Box::Around(layout.carets[node_.Handle().GetCaretPos()], {kCaretWidth, layout.lineHeight});
    list_.items.push_back(item);
  }

  DrawItem Highlight() const {
    DrawItem item = item_;
    item.kind = DrawItem::Kind::kOutline;
    item.thickness = kHighlightThickness;
    // Adds the thickness on every side, so a 100 by 40 layer gets a 106 by 46 outline.
    item.box = Box::Around({}, node_.OwnBox().Size() + Vec2{2, 2} * kHighlightThickness);
    item.radius = Vec2{std::max(state_.roundX, 10.0f), std::max(state_.roundY, 10.0f)} +
                  Vec2{1, 1} * kHighlightThickness;
    item.color = kHighlightColor;
    item.opacity = 1;
    return item;
  }

 private:
  bool AddImage(DrawItem& item) const {
    item.kind = DrawItem::Kind::kImage;
    item.image = state_.texture.source()->Image();
    item.textureState = state_.textureState;
    item.uvBottomRight = {state_.tileS, state_.tileT};
    if (state_.flip & kFlipHorizontal) std::swap(item.uvTopLeft.x, item.uvBottomRight.x);
    if (state_.flip & kFlipVertical) std::swap(item.uvTopLeft.y, item.uvBottomRight.y);
    return item.image != nullptr;
  }

  void PaintGlyphs(DrawItem item, const TextLayout& layout) {
    const TextState& text = node_.text;
    item.kind = DrawItem::Kind::kText;
    item.box = layout.bounds;
    item.font = layout.font;
    item.fontSize = text.fontSize;
    // Taken before the insert, so it is the index of the first glyph added below. Shadow and text
    // share this range.
    item.firstGlyph = list_.glyphs.size();
    item.glyphCount = layout.glyphs.size();
    list_.glyphs.insert(list_.glyphs.end(), layout.glyphs.begin(), layout.glyphs.end());
    if (text.shadow) {
      // Pushed before the text so that it lies beneath. The reference holds only until the next
      // push_back, which may move the items.
      DrawItem& shadow = list_.items.emplace_back(item);
      shadow.world.origin = item.world.Apply(Vec2{text.shadowX, text.shadowY});
      shadow.color = text.shadowColor;
      shadow.opacity *= kShadowOpacity;
    }
    list_.items.push_back(item);
  }

  // Each column of segments slopes along a wave and is shaded by its slope.
  void PaintCloth(const DrawItem& whole) {
    // Depth follows five half waves with a height of width / 30. For width 300 and 10 columns,
    // edges 0, 1 and 2 lie at depths 0, 10 and 0: the first strip has slope 1/3 and about 0.98 of
    // full light, the second slope -1/3 and about 0.72.
    const int columns = state_.shape.columns;
    const float width = state_.width / columns;
    const auto depth = [&](int edge) {
      return std::sin(edge * 5 * std::numbers::pi_v<float> / columns) * state_.width / 30;
    };
    for (int i = 0; i < columns; ++i) {
      const float slope = (depth(i + 1) - depth(i)) / width;
      const float light = 255 * std::min(1.0f, 0.85f + slope * 0.4f);
      DrawItem& strip = list_.items.emplace_back(whole);
      // The x axis climbs by the slope for each unit, so the strip ends at depth(i + 1), just
      // where the next one begins.
      strip.world =
          whole.world * Transform{.x = {1, 0, slope}, .origin = {whole.box.min.x + i * width, 0, depth(i)}};
      strip.box = {{0, whole.box.min.y}, {width, whole.box.max.y}};
      strip.radius = {};
      strip.color = whole.color * Color::FromVector({light, light, light});
      strip.uvTopLeft.x = std::lerp(whole.uvTopLeft.x, whole.uvBottomRight.x, float(i) / columns);
      strip.uvBottomRight.x = std::lerp(whole.uvTopLeft.x, whole.uvBottomRight.x, float(i + 1) / columns);
    }
  }

  // Specks on a sunflower spiral, fading outwards.
  void PaintParticles(const DrawItem& whole) {
    constexpr float kGoldenAngle = 2.3999632f;
    for (int i = 0; i < kSpecks; ++i) {
      // The square root spreads the specks evenly over the area. Reach runs from about 0.118 to
      // 0.993, so opacity falls from about 0.92 to 0.30 of the layer's.
      const float reach = std::sqrt((i + 0.5f) / kSpecks);
      const float side = std::min(state_.width, state_.height) * (0.05f + 0.06f * Fraction(i * 0.773f));
      const Vec2 center{std::cos(i * kGoldenAngle) * state_.width,
                        std::sin(i * kGoldenAngle) * state_.height};
      DrawItem& speck = list_.items.emplace_back(whole);
      speck.box = Box::Around(center * (reach * 0.44f), {side, side});
      speck.radius = state_.shape.rounding;
      speck.opacity *= 1 - 0.7f * reach;
    }
  }

  DrawList& list_;
  Node& node_;
  const LayerState& state_;
  DrawItem item_;
};

}  // namespace

void Paint(World& world, DrawList& list) {
  list.items.clear();
  list.clips.clear();
  list.glyphs.clear();
  const Node* highlighted = world.focus.Highlighted().node();
  const Node* typing = world.focus.TakesText() ? world.focus.Layer().node() : nullptr;
  std::optional<DrawItem> highlight;

  WalkStage(world, list.clips, [&](const Placed& placed) {
    Node& node = placed.node;
    const bool caret = node.text.showSelection || (&node == typing && !node.text.readOnly);
    // An empty text still counts while it needs a caret.
    const bool hasText = (caret || !node.text.text.empty()) && node.text.fontSize > 0;
    if (!node.DrawsSurface() && !hasText && &node != highlighted) return;
    if (!placed.shown || !IsFacing(node)) return;

    LayerPainter painter(list, placed);
    // Taken before the opacity test, so that even a fully transparent layer shows its highlight.
    if (&node == highlighted) highlight = painter.Highlight();
    if (placed.opacity <= 0) return;
    if (node.DrawsSurface()) painter.PaintSurface();
    if (hasText) painter.PaintText(caret);
  });
  if (highlight) list.items.push_back(*highlight);
}

}  // namespace orvanta
