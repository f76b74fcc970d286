#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Geometry.h"

namespace orvanta {

// Red, green, blue and alpha, premultiplied.
using Tint = std::array<std::uint8_t, 4>;

struct Vertex {
  Vec2 pixel;
  float w = 1;
  Vec2 uv;
  Tint tint{};
};

// All that a draw call is made with.
struct DrawState {
  // The first does for everything; the others are cheaper, and worth a call of their own on large areas.
  enum class Shader : std::uint8_t { kTinted, kImageOnly, kTintOnly };
  enum class Wrap : std::uint8_t { kClamp, kRepeat, kMirror };

  unsigned texture = 0;
  Shader shader = Shader::kTinted;
  Wrap wrapAcross = Wrap::kClamp, wrapDown = Wrap::kClamp;
  bool filtered = false;
  bool blended = true;

  bool operator==(const DrawState&) const = default;
};

struct Batch {
  DrawState state;
  std::vector<Vertex> triangles;
  std::vector<Box> areas;  // what it draws on
};

// Sorts a frame's triangles into as few draw calls as their overlaps allow.
class Batches {
 public:
  void Clear() { count_ = 0; }
  // Where to add triangles that lie within `area`, in front of all so far. Valid until the next call.
  std::vector<Vertex>& For(const DrawState& state, const Box& area);
  std::span<const Batch> All() const { return {batches_.data(), count_}; }

 private:
  Batch* FindJoinable(const DrawState& state, const Box& area);

  // Those beyond the count only keep their memory for the next frame.
  std::vector<Batch> batches_;
  std::size_t count_ = 0;
};

}  // namespace orvanta
