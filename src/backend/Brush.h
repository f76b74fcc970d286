#pragma once

#include <vector>

#include "backend/Batches.h"
#include "backend/PlaneProjection.h"

namespace orvanta {

// Turns areas of the window into triangles that show a part of a texture, stretched over a box in space.
//
// A smooth edge is a strip one pixel wide that fades out. So only the pixels on the edge pay for it, and the
// shader stays a single multiplication.
struct Brush {
  BoxMapping mapping;
  Box uv;  // at the box's top left and bottom right
  Tint tint{};

  void FillBox(const Box& pixels, std::vector<Vertex>& triangles) const;
  // With hard edges.
  void FillPolygon(const Polygon& polygon, std::vector<Vertex>& triangles) const;
  // All of the region but its core, with smooth edges.
  void FillAroundCore(const Region& region, std::vector<Vertex>& triangles) const;
  // The band between two outlines of as many points.
  void FillRing(Polygon outer, Polygon inner, const Region& clip, std::vector<Vertex>& triangles) const;

 private:
  Vertex At(Vec2 pixel) const;
  Vertex OnEdge(Vec2 pixel, float coverage) const;
  void FillSmoothly(const Polygon& outline, std::vector<Vertex>& triangles) const;
};

}  // namespace orvanta
