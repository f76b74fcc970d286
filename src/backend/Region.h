#pragma once

#include <vector>

#include "engine/Geometry.h"

namespace orvanta {

// The corners of a convex polygon.
using Polygon = std::vector<Vec2>;

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// The points whose distance is not negative.
struct HalfPlane {
  Vec2 normal;
  float offset = 0;

  // The inner side of an edge of a region's outline.
  static HalfPlane Inside(Vec2 from, Vec2 to) {
    const Vec2 normal{from.y - to.y, to.x - from.x};
    return {normal, -Dot(normal, from)};
  }
  template <class Point>
  float Distance(const Point& point) const {
    return normal.x * point.x + normal.y * point.y + offset;
  }
};

// Keeps the part of a convex polygon that lies in the half plane. A Vec3's z is carried along.
template <class Point>
void Cut(std::vector<Point>& polygon, const HalfPlane& plane) {
  bool crosses = false;
  for (const Point& point : polygon) crosses |= plane.Distance(point) < 0;
  if (!crosses) return;

  std::vector<Point> kept;
  kept.reserve(polygon.size() + 1);
  Point from = polygon.back();
  for (const Point& to : polygon) {
    const float before = plane.Distance(from), after = plane.Distance(to);
    if ((before < 0) != (after < 0)) kept.push_back(from + (to - from) * (before / (before - after)));
    if (after >= 0) kept.push_back(to);
    from = to;
  }
  polygon.swap(kept);
}

// Keeps the part that lies within a clockwise outline.
template <class Point>
void CutToOutline(std::vector<Point>& polygon, const Polygon& outline) {
  Vec2 from = outline.back();
  for (const Vec2 to : outline) {
    Cut(polygon, HalfPlane::Inside(from, to));
    from = to;
  }
}

// Positive for a polygon that runs clockwise on the screen.
float SignedArea(const Polygon& polygon);
// A box whose corners are quarter ellipses of that many segments each; with none they are sharp.
Polygon RoundedBox(const Box& box, Vec2 radius, int segments);
// How many segments make a corner of that radius in pixels look round.
int CornerSegments(float radius);

inline bool IsEmpty(const Box& box) { return !(box.min.x < box.max.x && box.min.y < box.max.y); }
inline bool Encloses(const Box& outer, const Box& inner) {
  return outer.Contains(inner.min) && outer.Contains(inner.max);
}
// The smallest box around what `cover` leaves of `box`.
Box Uncovered(Box box, const Box& cover);

// A convex part of the window, in pixels. Shapes and clips are both regions, and clipping is their
// intersection: it needs no stencil and no shader, and never ends a batch.
class Region {
 public:
  Region() = default;
  // Snaps the box to whole pixels.
  explicit Region(const Box& box);
  explicit Region(Polygon outline);

  bool IsEmpty() const { return orvanta::IsEmpty(bounds_); }
  bool IsBox() const { return outline_.empty(); }
  const Box& Bounds() const { return bounds_; }
  // The rows of whole pixels that the region fills from side to side; often none.
  const Box& Core() const { return core_; }
  // Clockwise.
  Polygon Outline() const;

  void Intersect(const Region& other);

 private:
  Box bounds_, core_;
  Polygon outline_;
};

}  // namespace orvanta
