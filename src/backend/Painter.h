#pragma once

#include <vector>

#include "backend/Atlas.h"
#include "backend/Batches.h"
#include "backend/Brush.h"
#include "backend/GlyphCache.h"
#include "backend/ImageCache.h"
#include "engine/DrawList.h"

namespace orvanta {

// Turns a draw list into batches of triangles that fill as few pixels as possible, as cheaply as possible.
class Painter {
 public:
  Painter(Fonts& fonts, const Logger& log);

  void Paint(const DrawList& list, const Viewport& viewport);
  const Batches& GetBatches() const { return batches_; }
  // Whether opaque layers leave nothing of the window to clear.
  bool CoversWindow() const;

 private:
  // An item of which something is seen.
  struct Piece {
    const DrawItem* item;
    PlaneProjection projection;
    const Region* clip;
    // The rest is for fills and images.
    Region region;
    Brush brush;
    DrawState state;
    bool opaque = false;
  };

  void BeginFrame(const Viewport& viewport);
  void ResolveClips(const DrawList& list);
  void CollectPieces(const DrawList& list);
  Box Uncovered(Box box) const;
  void PrepareFill(Piece& piece) const;
  void PrepareImage(Piece& piece);
  void ClipSurface(Piece& piece);

  void PaintSurface(const Piece& piece);
  void PaintOutline(const Piece& piece);
  void PaintText(const Piece& piece, const DrawList& list);
  Brush SolidBrush(const DrawItem& item) const;

  Atlas atlas_;
  ImageCache images_;
  GlyphCache glyphs_;
  std::unique_ptr<Sprite> white_;  // lets fills join the batches of icons and text
  Viewport viewport_;
  long frame_ = 0;

  Region screen_;
  std::vector<Region> clips_;
  std::vector<Piece> pieces_;  // front to back
  std::vector<Box> covers_;    // large opaque areas
  Batches batches_;
};

}  // namespace orvanta
