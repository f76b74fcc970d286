/*
 * Draws a frame with one vertex buffer and one draw call for each batch. Draw has the painter turn
 * the list into batches, Upload joins their vertices in the buffer, and Apply sets the GL state
 * before each batch's range is drawn. Upload and Draw must walk the batches in the same order,
 * because a range is found only by adding up the counts before it. The viewport has to be set
 * before Draw, and ReadScreen relies on the same one.
 */
#include "backend/GlRenderer.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <stdexcept>

namespace orvanta {
namespace {

// Vertices arrive projected. Multiplying by w, for GL to divide again, keeps textures true in perspective.
constexpr char kVertexShader[] = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexTint;
out vec4 tint;
out vec2 uv;
void main() {
  uv = vertexUv;
  tint = vertexTint;
  gl_Position = vec4(position.xy, 0.0, 1.0) * position.z;
})";

// Without a GPU, mediump is the slower precision. These shaders are plain enough for llvmpipe's fast path for
// rectangles, which in Mesa 22 takes the first input for the colour: `tint` must be declared before `uv`.
constexpr char kFragmentShader[] = R"(#version 300 es
precision highp float;
uniform highp sampler2D image;
in vec4 tint;
in vec2 uv;
out vec4 colour;
void main() { colour = )";

// By DrawState::Shader.
constexpr const char* kColours[] = {"texture(image, uv) * tint", "texture(image, uv)", "tint"};
// By DrawState::Wrap.
constexpr GLint kWraps[] = {GL_CLAMP_TO_EDGE, GL_REPEAT, GL_MIRRORED_REPEAT};

// Builds the program for one way of colouring, by completing the fragment shader with `colour`.
// Compiling is not checked by itself: a shader that failed to compile makes the link fail, which
// throws.
GLuint MakeProgram(const char* colour) {
  const GLuint program = glCreateProgram();
  const auto attach = [&](GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader, which lives on until the program it is attached to is deleted.
    glDeleteShader(shader);
  };
  attach(GL_VERTEX_SHADER, kVertexShader);
  attach(GL_FRAGMENT_SHADER, Format("%s%s; }", kFragmentShader, colour).c_str());
  glLinkProgram(program);

  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  char reason[256] = "";
  glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
  glDeleteProgram(program);
  throw std::runtime_error(Format("cannot build a shader: %s", reason));
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
  // Whole numbers are scaled to the range from 0 to 1, so a tint byte of 255 arrives as 1; floats
  // pass unchanged.
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex),
                        reinterpret_cast<void*>(offset));
  glEnableVertexAttribArray(location);
}

}  // namespace

GlRenderer::GlRenderer(Fonts& fonts, const Logger& log) : painter_(fonts, log) {
  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // The attributes refer to the buffer bound just above, and both stay set for later frames. Three
  // floats are read from `pixel` on, so the factor that the vertex shader takes as z must directly
  // follow its x and y in Vertex.
  DescribeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, pixel));
  DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
  // Expects colours already multiplied by their alpha, as glyph pictures are: white at half
  // coverage is 0.5 in all four channels, and over white it adds up to 1 again.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
  glClearColor(0, 0, 0, 1);
}

GlRenderer::~GlRenderer() {
  glUseProgram(0);
  // Programs that were never used are still 0, which GL ignores.
  for (const GLuint program : programs_) glDeleteProgram(program);
  glDeleteBuffers(1, &buffer_);
}

void GlRenderer::Draw(const DrawList& list) {
  painter_.Paint(list, viewport_);
  Upload();
  glViewport(0, 0, static_cast<GLsizei>(viewport_.window.x), static_cast<GLsizei>(viewport_.window.y));
  // Clearing is skipped when the painter reports that the window is covered; otherwise what is
  // left uncovered turns black.
  if (!painter_.CoversWindow()) glClear(GL_COLOR_BUFFER_BIT);

  GLint first = 0;
  for (const Batch& batch : painter_.GetBatches().All()) {
    const auto count = static_cast<GLsizei>(batch.triangles.size());
    Apply(batch.state);
    glDrawArrays(GL_TRIANGLES, first, count);
    first += count;
  }
}

void GlRenderer::Upload() {
  vertices_.clear();
  for (const Batch& batch : painter_.GetBatches().All()) {
    vertices_.insert(vertices_.end(), batch.triangles.begin(), batch.triangles.end());
  }
  // From pixels to GL's square.
  const Vec2 scale{2 / viewport_.window.x, 2 / viewport_.window.y};
  // Pixels count down from the top left and GL counts up from the centre. In a window of 800 by
  // 600, (0, 0) becomes (-1, 1) and (800, 600) becomes (1, -1).
  for (Vertex& vertex : vertices_)
    vertex.pixel = {vertex.pixel.x * scale.x - 1, 1 - vertex.pixel.y * scale.y};
  // Gives the buffer new storage each frame, so the driver need not wait for draws that still read
  // the old one.
  glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
}

void GlRenderer::Apply(const DrawState& state) {
  const auto shader = static_cast<std::size_t>(state.shader);
  if (programs_[shader] == 0) programs_[shader] = MakeProgram(kColours[shader]);
  glUseProgram(programs_[shader]);
  (state.blended ? glEnable : glDisable)(GL_BLEND);

  const GLint filter = state.filtered ? GL_LINEAR : GL_NEAREST;
  glBindTexture(GL_TEXTURE_2D, state.texture);
  // Filter and wrap belong to the texture, not to the context, so they are set after binding, and
  // for every batch, as two batches may use one texture differently. Neither filter needs mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, kWraps[static_cast<int>(state.wrapAcross)]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, kWraps[static_cast<int>(state.wrapDown)]);
}

Bitmap GlRenderer::ReadScreen() const {
  const Box screen = viewport_.Screen();
  Bitmap read(static_cast<int>(screen.Size().x), static_cast<int>(screen.Size().y));
  // GL counts rows from the bottom of the window: a screen from 0 to 500 in a window 600 high is
  // read from row 100.
  glReadPixels(static_cast<GLint>(screen.min.x), static_cast<GLint>(viewport_.window.y - screen.max.y),
               read.width, read.height, GL_RGBA, GL_UNSIGNED_BYTE, read.pixels.data());

  // GL gives the bottom row first, and red first.
  Bitmap bitmap(read.width, read.height);
  bitmap.opaque = true;
  for (int y = 0; y < read.height; ++y) {
    for (int x = 0; x < read.width; ++x) {
      const Pixel pixel = read.At(x, read.height - 1 - y);
      // Alpha is set to full, whatever blending left in the framebuffer.
      bitmap.At(x, y) = {pixel.r, pixel.g, pixel.b, 255};
    }
  }
  return bitmap;
}

}  // namespace orvanta
