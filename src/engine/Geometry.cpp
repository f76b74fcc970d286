/*
 * Places frames in the world and carries points between a frame's plane and the plane z = 0 that
 * the camera sees whole. Compose builds one frame from position, rotation, scale and pivot, and
 * multiplying frames leads outwards to the world. From there Project finds where a point is seen,
 * and Unproject goes back from a seen point to the frame's plane. Both answer nothing when the
 * geometry has no usable result, so callers choose the fallback.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvanta {
namespace {

constexpr Vec3 kCamera{0, 0, kCameraDistance};

float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// Cosine and sine, exact at right angles so that a half turn leaves a layer flat.
Vec2 Direction(float degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  const auto clean = [](double v) { return std::abs(v) < 1e-9 ? 0.0f : static_cast<float>(v); };
  return {clean(std::cos(radians)), clean(std::sin(radians))};
}

// NaN fails the comparison and gives 0, as -5 does; 300 gives 255.
std::uint8_t Channel(float value) { return value > 0 ? std::lround(std::min(value, 255.0f)) : 0; }

}  // namespace

float Vec2::Length() const { return std::hypot(x, y); }
float Vec3::Length() const { return std::hypot(x, y, z); }

Color Color::FromVector(Vec3 channels) {
  return {Channel(channels.x), Channel(channels.y), Channel(channels.z)};
}

Box Box::Union(const Box& other) const {
  return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
          {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

// Boxes that do not meet give an empty box, not an inverted one: 0..10 and 20..30 give 20..20.
Box Box::Intersection(const Box& other) const {
  const Vec2 low{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
  return {low,
          {std::max(low.x, std::min(max.x, other.max.x)), std::max(low.y, std::min(max.y, other.max.y))}};
}

Transform Transform::Compose(Vec3 position, Vec3 rotation, Vec3 scale, Vec3 pivot) {
  Transform result{{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}};
  if (rotation != Vec3{}) {
    const Vec2 x = Direction(rotation.x), y = Direction(rotation.y), z = Direction(rotation.z);
    const Transform aboutX{{1, 0, 0}, {0, x.x, x.y}, {0, -x.y, x.x}};
    const Transform aboutY{{y.x, 0, -y.y}, {0, 1, 0}, {y.y, 0, y.x}};
    const Transform aboutZ{{z.x, z.y, 0}, {-z.y, z.x, 0}, {0, 0, 1}};
    result = aboutY * aboutX * aboutZ * result;
  }
  // Keeps the pivot in place: at scale 2 a pivot at x = 10 lands on 20, so the origin shifts by
  // -10.
  result.origin = position + (pivot - result.Turn(pivot));
  return result;
}

bool Transform::FacesCamera() const { return Dot(Cross(x, y), kCamera - origin) > 0; }

std::optional<Vec2> Transform::Unproject(Vec2 seenAt) const {
  // On the plane z = 0 perspective changes nothing, and IsUpright rules out a zero divisor.
  if (IsUpright() && origin.z == 0) return Vec2{(seenAt.x - origin.x) / x.x, (seenAt.y - origin.y) / y.y};

  const Vec3 ray = Vec3{seenAt.x, seenAt.y, 0} - kCamera;
  const Vec3 normal = Cross(x, y);
  const float along = Dot(normal, origin - kCamera) / Dot(normal, ray);
  // A plane seen edge-on divides by zero; one behind the camera gives a negative factor.
  if (!std::isfinite(along) || along <= 0) return std::nullopt;

  const Vec3 offset = kCamera + ray * along - origin;
  const float area = Dot(normal, normal);
  // Solves offset = u * x + v * y for u and v, which works for skewed axes too.
  const Vec2 point{Dot(Cross(offset, y), normal) / area, Dot(Cross(x, offset), normal) / area};
  if (!std::isfinite(point.x + point.y)) return std::nullopt;
  return point;
}

std::optional<Vec2> Project(Vec3 world) {
  const float distance = kCameraDistance - world.z;
  if (!(distance >= 1)) return std::nullopt;
  return world.xy() * (kCameraDistance / distance);
}

}  // namespace orvanta
