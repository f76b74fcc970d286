/*
 * Projects the plane of a layer into window pixels with perspective. The constructor boils the
 * transform and the viewport down to three homogeneous vectors, and the other methods work from
 * these: a point is their weighted sum divided by its w. Upright planes take a short path that
 * keeps boxes as boxes. Others go through a polygon, which is cut at the near plane before the
 * division.
 */
#include "backend/PlaneProjection.h"

namespace orvanta {
namespace {

// What comes closer to the camera than this share of its distance is cut off.
constexpr float kNearPlane = 0.02f;
// A whole turn leaves about this much of a slant.
constexpr float kSlantTolerance = 1e-5f;

Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// The slant sums the parts that turning would bring in, and the signs rule out mirroring and half
// turns.
bool IsLevel(const Transform& world) {
  const float slant = std::abs(world.x.y) + std::abs(world.x.z) + std::abs(world.y.x) + std::abs(world.y.z);
  return slant < kSlantTolerance && world.x.x > 0 && world.y.y > 0;
}

// Puts level and upright edges on pixel borders. Faces that meet there, as a cube's do, then leave no seam.
void SnapStraightEdges(Polygon& outline) {
  constexpr float kStraight = 0.01f;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    // Both ends are references, so the next edge starts from the corner as snapped here.
    Vec2 &from = outline[i], &to = outline[(i + 1) % outline.size()];
    if (std::abs(to.x - from.x) < kStraight) from.x = to.x = Snap(from.x);
    if (std::abs(to.y - from.y) < kStraight) from.y = to.y = Snap(from.y);
  }
}

}  // namespace

// A box from 10 to 30 pixels gives across = (0.05, 0, -0.5), so pixel 20 maps to 0.5.
BoxMapping BoxMapping::Upright(const Box& pixels) {
  const Vec2 size = pixels.Size();
  return {{1 / size.x, 0, -pixels.min.x / size.x}, {0, 1 / size.y, -pixels.min.y / size.y}};
}

PlaneProjection::PlaneProjection(const Transform& world, const Viewport& viewport) {
  const Vec2 centre = viewport.Screen().Center();
  const float scale = viewport.Scale();
  // Directions pass 0 and points 1, so only points start from w = 1. At half the camera distance w
  // is 0.5, and the division doubles the offset from the centre.
  const auto project = [&](Vec3 v, float isPoint) -> Vec3 {
    const float w = isPoint - v.z / kCameraDistance;
    return {centre.x * w + v.x * scale, centre.y * w - v.y * scale, w};
  };
  x_ = project(world.x, 0);
  y_ = project(world.y, 0);
  origin_ = project(world.origin, 1);
  // Testing the origin is enough, as w hardly varies over a level plane.
  upright_ = IsLevel(world) && IsInFront({});
}

bool PlaneProjection::IsInFront(Vec2 point) const { return Apply(point).z >= kNearPlane; }

Vec2 PlaneProjection::ToPixel(Vec2 point) const {
  const Vec3 pixel = Apply(point);
  return pixel.xy() * (1 / pixel.z);
}

// The plane's y points up and the window's down, so the top left pixel comes from min.x and max.y.
Box PlaneProjection::ToPixels(const Box& box) const {
  return {ToPixel({box.min.x, box.max.y}), ToPixel({box.max.x, box.min.y})};
}

// The derivative of a quotient: as w changes along an axis too, its share is taken off. The lower
// bound on w keeps the result finite behind the near plane.
Vec2 PlaneProjection::ScaleAt(Vec2 point) const {
  const Vec3 at = Apply(point);
  const float nearness = 1 / std::max(at.z, kNearPlane);
  const auto along = [&](Vec3 axis) {
    return (axis.xy() - at.xy() * (axis.z * nearness)).Length() * nearness;
  };
  return {along(x_), along(y_)};
}

Region PlaneProjection::RegionOf(const Box& box, Vec2 radius) const {
  const Vec2 scale = ScaleAt(box.Center());
  const Vec2 pixelRadius{radius.x * scale.x, radius.y * scale.y};
  if (upright_) return UprightRegion(ToPixels(box), pixelRadius);

  Polygon outline = RoundedBox(box, radius, CornerSegments(std::max(pixelRadius.x, pixelRadius.y)));
  // This half plane is w >= kNearPlane written in plane coordinates. It has to come before
  // ToPixel, which divides by w.
  Cut(outline, {{x_.z, y_.z}, origin_.z - kNearPlane});
  for (Vec2& point : outline) point = ToPixel(point);
  if (outline.size() == 4) SnapStraightEdges(outline);
  return Region(std::move(outline));
}

BoxMapping PlaneProjection::MappingOf(const Box& box) const {
  if (upright_) return BoxMapping::Upright(ToPixels(box));

  // The rows of the inverse of the matrix that takes the unit square to the window.
  const Vec3 across = x_ * box.Size().x, down = y_ * -box.Size().y, corner = Apply({box.min.x, box.max.y});
  // The inverse's rows are cross products of the columns, over the determinant.
  const Vec3 normal = Cross(across, down);
  const float inverse = 1 / (normal.x * corner.x + normal.y * corner.y + normal.z * corner.z);
  return {Cross(down, corner) * inverse, Cross(corner, across) * inverse, normal * inverse};
}

Region UprightRegion(const Box& pixels, Vec2 radius) {
  // A radius of zero either way means sharp corners. The box constructor snaps by itself; the
  // polygon one does not, hence the Snap here.
  const int segments = std::min(radius.x, radius.y) > 0 ? CornerSegments(std::max(radius.x, radius.y)) : 0;
  return segments == 0 ? Region(pixels) : Region(RoundedBox(Snap(pixels), radius, segments));
}

}  // namespace orvanta
