/*
 * Turns boxes, polygons and rings into triangles for a batch. At gives a pixel its texture
 * position and depth through the mapping, and OnEdge also fades the tint by a coverage. Smooth
 * edges come from geometry: FillSmoothly and FillRing move the outline half a pixel inwards and
 * outwards and let the coverage run from 1 to 0 between the two. FillBox and FillPolygon leave
 * edges hard.
 */
#include "backend/Brush.h"

#include <algorithm>
#include <cmath>

namespace orvanta {
namespace {

// How far a sharp corner's strip may stick out, in pixels.
constexpr float kMitreLimit = 2;
// An edge's strip may reach past the horizon of its plane.
constexpr float kLeastNearness = 1e-3f;

// With y pointing down, an edge from (0, 0) to (10, 0) gives (0, -1), which is outside a clockwise
// outline. An edge without length gives a zero vector instead of a division by zero.
Vec2 OutwardNormal(Vec2 from, Vec2 to) {
  const Vec2 normal{to.y - from.y, from.x - to.x};
  const float length = normal.Length();
  return length > 0 ? normal * (1 / length) : Vec2{};
}

// For each corner of a clockwise outline, the step that moves both of its edges half a pixel outwards.
std::vector<Vec2> HalfPixelSteps(const Polygon& outline) {
  std::vector<Vec2> steps(outline.size());
  Vec2 before = OutwardNormal(outline.back(), outline.front());
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 after = OutwardNormal(outline[i], outline[(i + 1) % outline.size()]);
    // At a square corner the normals (-1, 0) and (0, -1) give the step (-0.5, -0.5). The lower
    // bound of 0.125 takes over at sharp corners, where the divisor nears zero, and keeps the step
    // within 2 pixels.
    steps[i] =
        (before + after) * (0.5f / std::max(1 + Dot(before, after), 0.5f / (kMitreLimit * kMitreLimit)));
    before = after;
  }
  return steps;
}

// About the width of a sliver, and 1 for anything wider than a pixel.
float Solidity(const Polygon& outline) {
  float perimeter = 0;
  Vec2 from = outline.back();
  for (const Vec2 to : outline) {
    perimeter += (to - from).Length();
    from = to;
  }
  // A strip of 10 by 0.5 pixels has area 5 and perimeter 21, so it gets about 0.48.
  return std::min(2 * SignedArea(outline) / perimeter, 1.f);
}

void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d,
             std::vector<Vertex>& triangles) {
  triangles.insert(triangles.end(), {a, b, d, d, b, c});
}

// Right for convex outlines only. Fewer than three corners, as a cut may leave, add nothing.
void AddFan(const std::vector<Vertex>& corners, std::vector<Vertex>& triangles) {
  for (std::size_t i = 2; i < corners.size(); ++i) {
    triangles.insert(triangles.end(), {corners[0], corners[i - 1], corners[i]});
  }
}

float Between(float value, float a, float b) { return std::clamp(value, std::min(a, b), std::max(a, b)); }

}  // namespace

Vertex Brush::At(Vec2 pixel) const {
  const auto value = [&](Vec3 form) { return form.x * pixel.x + form.y * pixel.y + form.z; };
  // The nearness is the inverse of w: at 0.5, w is 2, and an across value of 0.25 lands halfway
  // along uv. The lower bound keeps w positive and at most 1000.
  const float w = 1 / std::max(value(mapping.nearness), kLeastNearness);
  const Vec2 span = uv.Size();
  return {pixel, w, uv.min + Vec2{span.x * value(mapping.across), span.y * value(mapping.down)} * w, tint};
}

Vertex Brush::OnEdge(Vec2 pixel, float coverage) const {
  Vertex vertex = At(pixel);
  // A corner moved outwards would sample outside the sprite. Between sorts its bounds, as a
  // mirrored uv has its min above its max.
  vertex.uv = {Between(vertex.uv.x, uv.min.x, uv.max.x), Between(vertex.uv.y, uv.min.y, uv.max.y)};
  // Colours are premultiplied, so all four channels fade alike.
  for (std::uint8_t& channel : vertex.tint) channel = static_cast<std::uint8_t>(channel * coverage + 0.5f);
  return vertex;
}

void Brush::FillBox(const Box& pixels, std::vector<Vertex>& triangles) const {
  AddQuad(At(pixels.min), At({pixels.max.x, pixels.min.y}), At(pixels.max), At({pixels.min.x, pixels.max.y}),
          triangles);
}

void Brush::FillPolygon(const Polygon& polygon, std::vector<Vertex>& triangles) const {
  for (std::size_t i = 2; i < polygon.size(); ++i) {
    triangles.insert(triangles.end(), {At(polygon[0]), At(polygon[i - 1]), At(polygon[i])});
  }
}

void Brush::FillAroundCore(const Region& region, std::vector<Vertex>& triangles) const {
  if (region.IsBox()) return;
  const Box& core = region.Core();
  // Without a core there is nothing to cut around, and the whole outline is smoothed.
  if (IsEmpty(core)) return FillSmoothly(region.Outline(), triangles);

  // The cuts lie on pixel borders, where the strip leaves no seam.
  for (const HalfPlane& side : {HalfPlane{{0, -1}, core.min.y}, HalfPlane{{0, 1}, -core.max.y}}) {
    Polygon outline = region.Outline();
    Cut(outline, side);
    const Region cap(std::move(outline));
    if (!cap.IsEmpty()) FillSmoothly(cap.Outline(), triangles);
  }
}

void Brush::FillSmoothly(const Polygon& outline, std::vector<Vertex>& triangles) const {
  const std::vector<Vec2> steps = HalfPixelSteps(outline);
  const float solidity = Solidity(outline);
  std::vector<Vertex> inner, outer;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    // A sliver moves inwards by less and is fainter by the same factor, so its inner corners do
    // not cross over and it fades as it thins.
    inner.push_back(OnEdge(outline[i] - steps[i] * solidity, solidity));
    outer.push_back(OnEdge(outline[i] + steps[i], 0));
  }
  AddFan(inner, triangles);
  for (std::size_t i = 0, before = outline.size() - 1; i < outline.size(); before = i++) {
    AddQuad(outer[before], outer[i], inner[i], inner[before], triangles);
  }
}

// The two outlines need the same number of corners, matched by index: they are reversed together,
// and the steps of the outer one serve both.
void Brush::FillRing(Polygon outer, Polygon inner, const Region& clip, std::vector<Vertex>& triangles) const {
  if (SignedArea(outer) < 0) {
    std::reverse(outer.begin(), outer.end());
    std::reverse(inner.begin(), inner.end());
  }
  const std::vector<Vec2> steps = HalfPixelSteps(outer);
  // Across the band from the outside, with the coverage as z.
  const auto section = [&](std::size_t i) {
    const auto at = [](Vec2 pixel, float coverage) { return Vec3{pixel.x, pixel.y, coverage}; };
    // Three strips come of these four points: a fade in, the solid band and a fade out.
    return std::array{at(outer[i] + steps[i], 0), at(outer[i] - steps[i], 1), at(inner[i] + steps[i], 1),
                      at(inner[i] - steps[i], 0)};
  };
  const Polygon edges = clip.Outline();
  for (std::size_t i = 0, before = outer.size() - 1; i < outer.size(); before = i++) {
    const auto from = section(before), to = section(i);
    for (std::size_t strip = 0; strip + 1 < from.size(); ++strip) {
      std::vector<Vec3> piece{from[strip], to[strip], to[strip + 1], from[strip + 1]};
      // The coverage travels along as z, so the corners left by the cut still have one for OnEdge.
      CutToOutline(piece, edges);
      std::vector<Vertex> corners;
      for (const Vec3 point : piece) corners.push_back(OnEdge(point.xy(), point.z));
      AddFan(corners, triangles);
    }
  }
}

}  // namespace orvanta
