#pragma once

#include <cstdint>
#include <optional>

namespace orvanta {

// The logical screen. The world's origin is its centre, y is up and z points at the viewer.
inline constexpr float kScreenWidth = 480;
inline constexpr float kScreenHeight = 800;
// The camera sees the plane z = 0 whole through 45 degrees.
inline constexpr float kCameraDistance = 965.685425f;

struct Vec2 {
  float x = 0, y = 0;

  bool operator==(const Vec2&) const = default;
  Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  float Length() const;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;

  bool operator==(const Vec3&) const = default;
  Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
  Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
  Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
  Vec2 xy() const { return {x, y}; }
  float Length() const;
};

struct Color {
  std::uint8_t r = 255, g = 255, b = 255;

  bool operator==(const Color&) const = default;
  // Rounds each channel and limits it to 0..255.
  static Color FromVector(Vec3 channels);
};

// Screen units from the top left corner, y down.
struct ScreenRect {
  float left = 0, top = 0, width = 0, height = 0;

  bool operator==(const ScreenRect&) const = default;
  Vec2 Center() const { return {left + width / 2, top + height / 2}; }
};

// An axis-aligned box in a layer's frame, y up.
struct Box {
  Vec2 min, max;

  static Box Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Box& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  Box Union(const Box& other) const;
  Box Intersection(const Box& other) const;
};

// Where a frame's axes and origin lie in the frame above it.
struct Transform {
  Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin;

  // Scales, then turns about z, x and y (degrees, counter-clockwise), both about the pivot, then moves.
  static Transform Compose(Vec3 position, Vec3 rotation, Vec3 scale, Vec3 pivot);

  Vec3 Turn(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
  Vec3 Apply(Vec3 point) const { return Turn(point) + origin; }
  Vec3 Apply(Vec2 point) const { return x * point.x + y * point.y + origin; }
  Transform operator*(const Transform& inner) const {
    return {Turn(inner.x), Turn(inner.y), Turn(inner.z), Apply(inner.origin)};
  }
  // The frame's plane is parallel to the screen and neither turned nor mirrored.
  bool IsUpright() const { return x.y == 0 && x.z == 0 && y.x == 0 && y.z == 0 && x.x > 0 && y.y > 0; }

  // For a frame given in the world: whether the camera sees the front of its plane, and the point of that
  // plane that it sees at a point of the plane z = 0.
  bool FacesCamera() const;
  std::optional<Vec2> Unproject(Vec2 seenAt) const;
};

// Where the camera sees a world point on the plane z = 0; nothing for a point beside or behind the camera.
std::optional<Vec2> Project(Vec3 world);

inline Vec2 ScreenToWorld(Vec2 p) { return {p.x - kScreenWidth / 2, kScreenHeight / 2 - p.y}; }
inline Vec2 WorldToScreen(Vec2 p) { return {p.x + kScreenWidth / 2, kScreenHeight / 2 - p.y}; }

}  // namespace orvanta
