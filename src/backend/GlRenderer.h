#pragma once

#include <array>
#include <vector>

#include "backend/Painter.h"

namespace orvanta {

// Draws with OpenGL ES 3, in the context that is current for all of its life.
class GlRenderer final : public Renderer {
 public:
  GlRenderer(Fonts& fonts, const Logger& log);
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;
  ~GlRenderer() override;

  void SetViewport(const Viewport& viewport) { viewport_ = viewport; }
  void Draw(const DrawList& list) override;

  // Of the last frame.
  int GetDrawCalls() const { return static_cast<int>(painter_.GetBatches().All().size()); }
  // The screen as it was last drawn, without the bars beside it. Call it before the buffers are swapped.
  Bitmap ReadScreen() const;

 private:
  void Upload();
  void Apply(const DrawState& state);

  Painter painter_;
  Viewport viewport_;
  std::array<unsigned, 3> programs_{};  // by DrawState::Shader, each made when first used
  unsigned buffer_ = 0;
  std::vector<Vertex> vertices_;
};

}  // namespace orvanta
