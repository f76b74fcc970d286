/*
 * Turns a DrawList into batches of triangles, in two passes over the items. The first goes from
 * front to back, clips each item and gathers in covers_ the large opaque boxes that hide what lies
 * behind. The second goes from back to front and fills batches_, with surfaces, outlines and text
 * each in their own way. Clips have to be resolved before the first pass, since each Piece points
 * at its clip; the pieces also point into the list, which must live until Paint returns.
 */
#include "backend/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/Constants.h"

namespace orvanta {
namespace {

using Kind = DrawItem::Kind;

// From this many pixels on, a cheaper way of filling saves more than its own draw call costs.
constexpr float kLargeArea = 160 * 160;
// When the shared textures hold more texels than this (at window scale 1), what was not drawn lately goes.
constexpr float kAtlasBudget = 750'000;
constexpr long kRecentFrames = 60;
constexpr Tint kUntinted{255, 255, 255, 255};

bool IsLarge(const Box& box) { return !IsEmpty(box) && box.Size().x * box.Size().y >= kLargeArea; }

Tint TintOf(const DrawItem& item) {
  const auto faded = [&](int channel) {
    // The colour is premultiplied: at opacity 0.5 a channel of 200 becomes 100 and alpha becomes
    // 128. Items without opacity never get this far, so only the upper end needs a limit.
    return static_cast<std::uint8_t>(channel * std::min(item.opacity, 1.f) + 0.5f);
  };
  return {faded(item.color.r), faded(item.color.g), faded(item.color.b), faded(255)};
}

Vec2 Times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
// A share of 0 is the box's min and 1 its max; a tiled image asks for shares beyond these.
Vec2 PointIn(const Box& box, Vec2 share) { return box.min + Times(box.Size(), share); }

// Keeps a hairline from falling between two rows of pixels.
Box AtLeastAPixel(Box pixels) {
  // A side thinner than this stays as it is and may vanish; widening it to a whole pixel would
  // make it far too strong.
  constexpr float kFaintest = 0.3f;
  if (const float width = pixels.Size().x; width > kFaintest && width < 1)
    pixels.max.x = Snap(pixels.min.x) + 1;
  if (const float height = pixels.Size().y; height > kFaintest && height < 1) {
    pixels.max.y = Snap(pixels.min.y) + 1;
  }
  return pixels;
}

DrawState::Wrap WrapOf(float from, float to, bool mirrored) {
  // A flipped image has from > to, hence the minimum and maximum. A part of the image within 0 to
  // 1 never needs repeating.
  if (std::min(from, to) >= 0 && std::max(from, to) <= 1) return DrawState::Wrap::kClamp;
  return mirrored ? DrawState::Wrap::kMirror : DrawState::Wrap::kRepeat;
}

// The linear filter states have the nearest flags among their bits.
bool AsksForNearest(int textureState) {
  return textureState < QV_LINEAR_MIN && (textureState & QV_NEAREST) != 0;
}

}  // namespace

// The white texel lets plain colours be drawn like images. It is made from atlas_, so atlas_ has
// to be declared ahead of white_.
Painter::Painter(Fonts& fonts, const Logger& log)
    : images_(atlas_, log), glyphs_(atlas_, fonts), white_(atlas_.Add(Bitmap(1, 1, {255, 255, 255, 255}))) {}

void Painter::Paint(const DrawList& list, const Viewport& viewport) {
  BeginFrame(viewport);
  ResolveClips(list);
  CollectPieces(list);
  batches_.Clear();
  // pieces_ runs from the front to the back, so going through it in reverse paints the back first.
  for (auto piece = pieces_.rbegin(); piece != pieces_.rend(); ++piece) {
    if (piece->item->kind == Kind::kText) {
      PaintText(*piece, list);
    } else if (piece->item->kind == Kind::kOutline) {
      PaintOutline(*piece);
    } else {
      PaintSurface(*piece);
    }
  }
}

// Tells about the last Paint: whether its large opaque boxes leave nothing of the window open.
bool Painter::CoversWindow() const { return IsEmpty(Uncovered({{}, viewport_.window})); }

void Painter::BeginFrame(const Viewport& viewport) {
  const float scale = viewport.Scale();
  images_.BeginFrame(++frame_, scale);
  glyphs_.BeginFrame(frame_);
  // Glyphs made for the old scale are of no more use. The image cache notices the change itself.
  // This must come before viewport_ is replaced, as it compares the two.
  if (scale != viewport_.Scale()) glyphs_.Trim(frame_);
  // Sprites grow in both directions with the window, so the budget grows with the square: 3
  // million texels at scale 2. Below scale 1 it does not shrink.
  if (atlas_.SharedArea() > kAtlasBudget * std::max(scale * scale, 1.f)) {
    images_.Trim(frame_ - kRecentFrames);
    glyphs_.Trim(frame_ - kRecentFrames);
  }
  viewport_ = viewport;
  screen_ = Region(viewport.Screen());
}

// A clip comes after the one that it lies in.
void Painter::ResolveClips(const DrawList& list) {
  clips_.clear();
  for (const Clip& clip : list.clips) {
    Region region =
        IsEmpty(clip.box) ? Region() : PlaneProjection(clip.world, viewport_).RegionOf(clip.box, clip.radius);
    // at() throws if a parent has not been resolved yet, so a wrong order in the list does not go
    // unnoticed.
    region.Intersect(clip.parent < 0 ? screen_ : clips_.at(clip.parent));
    clips_.push_back(std::move(region));
  }
}

// Goes from the front, so that what an opaque layer hides is neither drawn nor decoded.
void Painter::CollectPieces(const DrawList& list) {
  pieces_.clear();
  covers_.clear();
  for (auto item = list.items.rbegin(); item != list.items.rend(); ++item) {
    Piece piece{&*item, PlaneProjection(item->world, viewport_),
                item->clip < 0 ? &screen_ : &clips_.at(item->clip)};
    // For a tilted item the clip's bounds stand in for its own. They may be too large, which costs
    // a needless draw but never drops something visible.
    Box seen = piece.clip->Bounds();
    if (piece.projection.IsUpright()) seen = seen.Intersection(piece.projection.ToPixels(item->box));
    // Written as a negation so that an opacity that is not a number is skipped as well.
    if (!(item->opacity > 0) || IsEmpty(item->box) || IsEmpty(Uncovered(seen))) continue;

    if (item->kind == Kind::kFill) PrepareFill(piece);
    if (item->kind == Kind::kImage) PrepareImage(piece);
    // Text and outlines have no region at this point and pass through unchanged; they are clipped
    // while they are painted.
    ClipSurface(piece);
    pieces_.push_back(std::move(piece));
  }
}

Box Painter::Uncovered(Box box) const {
  // The member hides the free function of the same name, so the namespace must be spelled out.
  for (const Box& cover : covers_) box = orvanta::Uncovered(box, cover);
  return box;
}

Brush Painter::SolidBrush(const DrawItem& item) const {
  // Both corners name the middle of the white texel, so filtering cannot mix in its neighbours in
  // the atlas.
  return {{}, {white_->uv.Center(), white_->uv.Center()}, TintOf(item)};
}

void Painter::PrepareFill(Piece& piece) const {
  const DrawItem& item = *piece.item;
  // Only such a box can be widened as a hairline; rounded or tilted ones keep their exact shape.
  const bool isPlainBox = piece.projection.IsUpright() && item.radius == Vec2{};
  piece.region = isPlainBox ? Region(AtLeastAPixel(piece.projection.ToPixels(item.box)))
                            : piece.projection.RegionOf(item.box, item.radius);
  piece.brush = SolidBrush(item);
  piece.state.texture = white_->texture;
  piece.opaque = piece.brush.tint[3] == 255;
}

void Painter::PrepareImage(Piece& piece) {
  const DrawItem& item = *piece.item;
  DrawState& state = piece.state;
  state.wrapAcross = WrapOf(item.uvTopLeft.x, item.uvBottomRight.x, item.textureState & QV_MIRROR_S);
  state.wrapDown = WrapOf(item.uvTopLeft.y, item.uvBottomRight.y, item.textureState & QV_MIRROR_T);
  // Wrapping works on a whole texture, so an image that repeats gets one for itself instead of a
  // place in the atlas.
  const bool tiled = state.wrapAcross != DrawState::Wrap::kClamp || state.wrapDown != DrawState::Wrap::kClamp;

  const Vec2 span = item.uvBottomRight - item.uvTopLeft, repeats{std::abs(span.x), std::abs(span.y)};
  const Vec2 scale = piece.projection.ScaleAt(item.box.Center());
  // The size of one whole image, whatever part or number of them is shown. An item 100 units wide
  // with uv from 0 to 2 shows two images of 50 units, which is 75 pixels at window scale 1.5.
  const Vec2 size = Times(item.box.Size(), {1 / repeats.x, 1 / repeats.y}) * viewport_.Scale();
  // The size already holds the window's scale, so it is divided out of the zoom: 3 pixels to a
  // unit in a window of scale 1.5 is a zoom of 2.
  const Sprite* sprite =
      images_.Find(*item.image, {size, std::max(scale.x, scale.y) / viewport_.Scale(), tiled});
  // The region is still empty, so an undecodable image draws nothing and hides nothing.
  if (!sprite) return;

  piece.brush = {piece.projection.MappingOf(item.box),
                 {PointIn(sprite->uv, item.uvTopLeft), PointIn(sprite->uv, item.uvBottomRight)},
                 TintOf(item)};
  piece.opaque = sprite->opaque && piece.brush.tint[3] == 255;
  state.texture = sprite->texture;

  // The cache rounds sizes up, so a small difference is normal: an image 100.4 pixels wide gets
  // 101 texels, an excess of -0.6. From a whole pixel on, it has to be scaled.
  const Vec2 texels = Times(sprite->size, repeats), excess = Times(item.box.Size(), scale) - texels;
  if (piece.projection.IsUpright() && std::abs(excess.x) < 1 && std::abs(excess.y) < 1) {
    // Texel for pixel: sharp wherever the layer stands, and half the work.
    const Vec2 corner = Snap(piece.projection.ToPixels(item.box).min);
    piece.brush.mapping = BoxMapping::Upright({corner, corner + texels});
    piece.region = UprightRegion({corner, corner + texels}, Times(item.radius, scale));
  } else {
    piece.region = piece.projection.RegionOf(item.box, item.radius);
    state.filtered = !AsksForNearest(item.textureState);
  }
}

void Painter::ClipSurface(Piece& piece) {
  Region& region = piece.region;
  region.Intersect(*piece.clip);
  if (region.IsEmpty()) return;
  const Box core = region.Core();
  // Cuts off what nearer pieces hide. This has to come before the piece's own core joins covers_,
  // or the piece would hide itself.
  if (region.IsBox()) region = Region(Uncovered(core));
  if (piece.opaque && IsLarge(core)) covers_.push_back(core);
}

void Painter::PaintSurface(const Piece& piece) {
  const Region& region = piece.region;
  if (region.IsEmpty()) return;

  if (const Box& core = region.Core(); !IsEmpty(core)) {
    DrawState state = piece.state;
    // A small core keeps the state of the piece, so that it can share a batch; a large one gets
    // the cheapest state that still looks the same.
    if (IsLarge(core)) {
      state.blended = !piece.opaque;
      if (piece.brush.tint == kUntinted) state.shader = DrawState::Shader::kImageOnly;
      // Comes after the test for the tint, since a white opaque fill passes that one too and must
      // end up with kTintOnly.
      if (piece.item->kind == Kind::kFill) state.shader = DrawState::Shader::kTintOnly;
    }
    piece.brush.FillBox(core, batches_.For(state, core));
  }
  if (!region.IsBox()) piece.brush.FillAroundCore(region, batches_.For(piece.state, region.Bounds()));
}

void Painter::PaintOutline(const Piece& piece) {
  const DrawItem& item = *piece.item;
  const PlaneProjection& projection = piece.projection;
  const Vec2 scale = projection.ScaleAt(item.box.Center());
  const float pixelsToAUnit = std::max(scale.x, scale.y);
  const bool upright = projection.IsUpright();

  // An upright line is laid out in whole pixels, any other in its own plane.
  const Box box = upright ? Snap(projection.ToPixels(item.box)) : item.box;
  const Vec2 radius = upright ? Times(item.radius, scale) : item.radius;
  const float wanted = upright ? std::max(Snap(item.thickness * pixelsToAUnit), 1.f) : item.thickness;
  // At most half of the shorter side, so that the inner box never turns inside out. A box 6 pixels
  // high with a line of 5 gets 3 and is filled completely.
  const float thickness = std::min({wanted, box.Size().x / 2, box.Size().y / 2});
  const Vec2 inset{thickness, thickness};
  const int segments = CornerSegments(std::min(item.radius.x, item.radius.y) * pixelsToAUnit);
  Polygon outer = RoundedBox(box, radius, segments);
  Polygon inner = RoundedBox({box.min + inset, box.max - inset}, radius - inset, segments);
  if (!upright) {
    // A point behind the viewer has no pixel, so the outline is dropped whole. The inner ring lies
    // within the outer one and needs no test.
    if (!std::all_of(outer.begin(), outer.end(), [&](Vec2 point) { return projection.IsInFront(point); }))
      return;
    for (Vec2& point : outer) point = projection.ToPixel(point);
    for (Vec2& point : inner) point = projection.ToPixel(point);
  }
  const Region area(outer);
  if (area.IsEmpty()) return;
  SolidBrush(item).FillRing(std::move(outer), std::move(inner), *piece.clip,
                            batches_.For({white_->texture}, area.Bounds()));
}

void Painter::PaintText(const Piece& piece, const DrawList& list) {
  const DrawItem& item = *piece.item;
  const PlaneProjection& projection = piece.projection;
  const Vec2 scale = projection.ScaleAt(item.box.Center());
  const Strike strike = Strike::For(item.font, item.fontSize * viewport_.Scale(),
                                    scale * (1 / viewport_.Scale()), projection.IsUpright());
  const float unitsToATexel = item.fontSize / strike.Size();
  const Box area = projection.RegionOf(item.box, {}).Bounds();
  const std::span<const Glyph> glyphs = std::span(list.glyphs).subspan(item.firstGlyph, item.glyphCount);
  if (glyphs.empty() || IsEmpty(area)) return;

  // The text moves by whole pixels, so that each glyph keeps its shift and the spacing does not shimmer.
  const Vec2 firstPen = glyphs.front().pen,
             origin = strike.exact ? Snap(projection.ToPixel(firstPen)) : Vec2{};
  DrawState state{.filtered = !strike.exact};
  std::vector<Vertex>* triangles = nullptr;
  Brush brush{.tint = TintOf(item)};
  for (const Glyph& glyph : glyphs) {
    // Measured from the first glyph, so that moving the text as a whole leaves the shifts alone.
    const Vec2 pen = Times(glyph.pen - firstPen, scale);
    // Splits the position into a whole pixel and a fraction in steps. If kSteps were 4, 10.3 would
    // be 41 steps, thus column 10 and shift 1. Rounding down keeps the shift from being negative
    // left of the first pen: -1 step is column -1 and shift 3.
    const float steps = Snap(pen.x * Strike::kSteps), column = std::floor(steps / Strike::kSteps);
    const int shift = strike.exact ? static_cast<int>(steps - column * Strike::kSteps) : 0;
    const GlyphCache::Entry& entry = glyphs_.Find(strike, glyph.character, shift);
    if (!entry.sprite) continue;

    const Vec2 size = entry.sprite->size;
    Region region;
    if (strike.exact) {
      const Vec2 corner = origin + Vec2{column, Snap(-pen.y)} + entry.offset;
      brush.mapping = BoxMapping::Upright({corner, corner + size});
      region = Region(Box{corner, corner + size});
    } else {
      // The plane's y goes up while pixels go down, so the box's min is the glyph's lower edge
      // here.
      const Vec2 corner = glyph.pen + Vec2{entry.offset.x, -entry.offset.y - size.y} * unitsToATexel;
      const Box box{corner, corner + size * unitsToATexel};
      brush.mapping = projection.MappingOf(box);
      region = projection.RegionOf(box, {});
    }
    region.Intersect(*piece.clip);
    if (region.IsEmpty()) continue;

    // Glyphs in one texture go on filling the same batch. It is asked for with the area of the
    // whole text, not of one glyph, as later glyphs join it without asking again.
    if (!triangles || state.texture != entry.sprite->texture) {
      state.texture = entry.sprite->texture;
      triangles = &batches_.For(state, area);
    }
    brush.uv = entry.sprite->uv;
    if (region.IsBox()) {
      brush.FillBox(region.Bounds(), *triangles);
    } else {
      brush.FillPolygon(region.Outline(), *triangles);
    }
  }
}

}  // namespace orvanta
