/*
 * Builds convex regions of the window and intersects them. A region without an outline is a box on
 * whole pixels; any other holds a clockwise polygon, with its bounds and a core of fully covered
 * rows worked out once in the constructor. Intersect tries the cheap cases on bounds and cores
 * first, and only then cuts one outline by the other and builds a new region from the result.
 */
#include "backend/Region.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "backend/Viewport.h"

namespace orvanta {
namespace {

// In pixels.
constexpr float kTolerance = 0.01f;
// What lies above or below a core needs room for its smooth edge.
constexpr float kLeastCap = 2;

bool IsNear(float a, float b) { return std::abs(a - b) < kTolerance; }
bool IsSamePoint(Vec2 a, Vec2 b) { return IsNear(a.x, b.x) && IsNear(a.y, b.y); }

Box BoundsOf(const Polygon& polygon) {
  Box bounds{polygon.front(), polygon.front()};
  for (const Vec2 point : polygon) {
    bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
    bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
  }
  return bounds;
}

// The rows that lie between two upright edges on pixel borders.
Box CoreOf(const Polygon& polygon, const Box& bounds) {
  Box core = Snap(bounds);
  for (const float side : {core.min.x, core.max.x}) {
    // Starts inside out, so a side that no corner touches leaves the core empty.
    float top = bounds.max.y, bottom = bounds.min.y;
    for (const Vec2 point : polygon) {
      if (!IsNear(point.x, side)) continue;
      top = std::min(top, point.y);
      bottom = std::max(bottom, point.y);
    }
    // Only whole rows count, but the tolerance lets a top of 10.004 still give row 10 and not 11.
    core.min.y = std::max(core.min.y, std::ceil(top - kTolerance));
    core.max.y = std::min(core.max.y, std::floor(bottom + kTolerance));
  }
  // Where the core already reaches the bounds there is no cap, and so nothing to make room for.
  if (!IsNear(core.min.y, bounds.min.y)) core.min.y += kLeastCap;
  if (!IsNear(core.max.y, bounds.max.y)) core.max.y -= kLeastCap;
  return IsEmpty(core) ? Box{} : core;
}

}  // namespace

// Sums a fan of triangles from the first corner; fewer than three corners give 0.
float SignedArea(const Polygon& polygon) {
  float twice = 0;
  for (std::size_t i = 2; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i - 1] - polygon[0], b = polygon[i] - polygon[0];
    twice += a.x * b.y - a.y * b.x;
  }
  return twice / 2;
}

Polygon RoundedBox(const Box& box, Vec2 radius, int segments) {
  if (segments == 0) return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};

  // Corners that are too large for the box shrink and keep their shape, which makes a pill of a bar.
  const Vec2 half = box.Size() * 0.5f;
  // One factor serves both radii. A box of 100 by 20 with radius 30 has halves 50 and 10, so the
  // factor is 1/3 and the radius becomes 10.
  radius =
      radius.x > 0 && radius.y > 0 ? radius * std::min({1.f, half.x / radius.x, half.y / radius.y}) : Vec2{};
  const Box centres{box.min + radius, box.max - radius};
  const int points = segments + 1;
  Polygon polygon(4 * points);
  for (int i = 0; i < points; ++i) {
    const float angle = std::numbers::pi_v<float> / 2 * i / segments;
    // The cosine of a float quarter turn is not quite 0. The exact value ends the arc right where
    // the straight side begins.
    const float c = i == segments ? 0 : std::cos(angle), s = std::sin(angle);
    polygon[i] = {centres.min.x - radius.x * c, centres.min.y - radius.y * s};
    polygon[points + i] = {centres.max.x + radius.x * s, centres.min.y - radius.y * c};
    polygon[2 * points + i] = {centres.max.x + radius.x * c, centres.max.y + radius.y * s};
    polygon[3 * points + i] = {centres.min.x - radius.x * s, centres.max.y + radius.y * c};
  }
  return polygon;
}

// Radius 10 gives 1 + 5.4, so 6 segments; below half a pixel the corner stays sharp.
int CornerSegments(float radius) {
  // Keeps each chord within about a tenth of a pixel of the arc.
  return radius >= 0.5f ? static_cast<int>(std::min(1 + 1.7f * std::sqrt(radius), 32.f)) : 0;
}

// Trims only when the cover spans the box's full width or height, since otherwise the rest still
// needs the whole box. Rows 0 to 100 under a cover of -10 to 30 become 30 to 100. A full cover
// turns the box inside out, which IsEmpty reports as empty.
Box Uncovered(Box box, const Box& cover) {
  const auto trim = [](float& low, float& high, float coverLow, float coverHigh) {
    if (coverLow <= low) low = std::max(low, coverHigh);
    if (coverHigh >= high) high = std::min(high, coverLow);
  };
  if (cover.min.x <= box.min.x && cover.max.x >= box.max.x) {
    trim(box.min.y, box.max.y, cover.min.y, cover.max.y);
  } else if (cover.min.y <= box.min.y && cover.max.y >= box.max.y) {
    trim(box.min.x, box.max.x, cover.min.x, cover.max.x);
  }
  return box;
}

Region::Region(const Box& box) : bounds_(Snap(box)), core_(bounds_) {}

Region::Region(Polygon outline) {
  // std::unique compares neighbours only, so the last corner is checked against the first
  // separately.
  outline.erase(std::unique(outline.begin(), outline.end(), IsSamePoint), outline.end());
  if (outline.size() > 1 && IsSamePoint(outline.front(), outline.back())) outline.pop_back();
  const float area = SignedArea(outline);
  // Slivers and outlines with NaN or infinite corners stay a default region.
  if (!std::isfinite(area) || IsNear(area, 0)) return;

  // HalfPlane::Inside takes the inner side from the direction of the edge, so a reversed outline
  // would cut away the wrong part.
  if (area < 0) std::reverse(outline.begin(), outline.end());
  bounds_ = BoundsOf(outline);
  core_ = CoreOf(outline, bounds_);
  outline_ = std::move(outline);
}

Polygon Region::Outline() const { return IsBox() ? RoundedBox(bounds_, {}, 0) : outline_; }

void Region::Intersect(const Region& other) {
  // The other region fills all of this one's bounds, so nothing changes.
  if (Encloses(other.core_, bounds_)) return;
  if (IsEmpty() || other.IsEmpty() || !bounds_.Overlaps(other.bounds_)) {
    *this = Region();
  } else if (IsBox() && other.IsBox()) {
    // Both boxes are on whole pixels already, so their overlap is its own core.
    bounds_ = core_ = bounds_.Intersection(other.bounds_);
  } else {
    Polygon outline = Outline();
    CutToOutline(outline, other.Outline());
    *this = Region(std::move(outline));
  }
}

}  // namespace orvanta
