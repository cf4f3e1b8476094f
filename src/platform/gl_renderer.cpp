/*
 * Draws lists of quads into the window or into a canvas. `drawFrame` first trims the quads from
 * front to back on the CPU, then draws what is left in the original order; `drawInto` draws its
 * list as it is. Both call `aim` for the viewport and scale, then `draw`, which uploads the
 * vertices of all batches at once and makes the calls. Vertex layout, blend function and stencil
 * operation are set once in the constructor, so other code in the same context must leave them
 * alone.
 */
#include "platform/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "platform/shortcuts.h"
#include "platform/trimmer.h"

namespace platform {
namespace {

using engine::Batch;
using engine::DrawList;
using engine::Pass;
using engine::Quad;
using engine::Vertex;

// Two triangles share the diagonal from corner 0 to 2. `drawBatch` counts on these six vertices to
// a quad.
constexpr std::array kTriangleCorners{0, 1, 2, 0, 2, 3};

constexpr const char* kPlainSource = "void main() { gl_FragColor = texture2D(picture, uv); }";
constexpr const char* kTintSource = "void main() { gl_FragColor = texture2D(picture, uv) * tint; }";
// A discarded pixel leaves the stencil alone, so just those with more alpha than the threshold are
// marked.
constexpr const char* kMaskSource = R"(
  uniform float threshold;
  void main() {
    if (texture2D(picture, uv).a <= threshold) discard;
    gl_FragColor = vec4(0.0);
  })";

std::span<const Quad> quadsOf(std::span<const Quad> quads, const Batch& batch) {
  return quads.subspan(batch.first, batch.count);
}

void describe(GLuint attribute, GLint count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  // Types other than float are normalised, so tint bytes of 0 to 255 reach the shader as 0.0 to
  // 1.0.
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

void setEnabled(GLenum feature, bool on) {
  on ? glEnable(feature) : glDisable(feature);
}

}  // namespace

GlRenderer::GlRenderer()
    : plainProgram(kPlainSource),
      tintProgram(kTintSource),
      maskProgram(kMaskSource),
      white(Pixels{1, 1, {255, 255, 255, 255}}) {
  glGenBuffers(1, &buffer);
  // The attribute pointers remember the buffer bound now, so it must be bound before `describe`.
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  describe(GlProgram::kPosition, 2, GL_FLOAT, offsetof(Vertex, x));
  describe(GlProgram::kUv, 2, GL_FLOAT, offsetof(Vertex, u));
  describe(GlProgram::kTint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
  // `GlTexture` has already multiplied picture colours by their alpha, so the source is added
  // unscaled.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glClearColor(0, 0, 0, 1);
  glDisable(GL_DITHER);
}

GlRenderer::~GlRenderer() {
  glDeleteBuffers(1, &buffer);
}

void GlRenderer::drawFrame(const DrawList& list, engine::Size viewPixels) {
  // A software driver that is still busy takes a spare queue for the frame, which then keeps all its textures for good.
  if (std::exchange(canvasPainted, false)) glFinish();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  aim(engine::kScreenBox, viewPixels);

  Trimmer trimmer;
  pieces.clear();
  batches = list.batches();
  // What is drawn last lies in front, so batches and quads are visited backwards. Trimming can
  // change the number of quads, so a batch's count becomes the growth of `pieces`.
  for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
    const std::size_t inFront = pieces.size();
    const auto quads = quadsOf(list.quads(), *batch);
    for (auto quad = quads.rbegin(); quad != quads.rend(); ++quad) {
      trimmer.trim(*quad, textureOf(*batch).coverage(), batch->pass == Pass::Paint, pieces);
    }
    batch->count = pieces.size() - inFront;
  }
  // Reversing brings back the drawing order, and the batches are then numbered anew: counts of 2,
  // 0 and 3 start at 0, 2 and 2.
  std::ranges::reverse(pieces);
  std::size_t next = 0;
  for (Batch& batch : batches) batch.first = std::exchange(next, next + batch.count);

  if (!trimmer.screenCovered()) glClear(GL_COLOR_BUFFER_BIT);
  draw(pieces, batches);
}

void GlRenderer::drawInto(GlTexture& canvas, const DrawList& list) {
  canvas.bindAsTarget();
  // Upside down, since a picture's top row comes first.
  aim({.bottom = canvas.size().height, .right = canvas.size().width}, canvas.size());
  draw(list.quads(), list.batches());
  canvasPainted = true;
}

void GlRenderer::aim(const engine::Box& area, engine::Size pixels) {
  glViewport(0, 0, GLsizei(pixels.width), GLsizei(pixels.height));
  pixelsPerUnit = {pixels.width / area.size().width, pixels.height / std::abs(area.size().height)};
  for (const GlProgram* program : {&plainProgram, &tintProgram, &maskProgram}) program->setArea(area);
}

void GlRenderer::draw(std::span<const Quad> quads, std::span<const Batch> calls) {
  // Batches must lie end to end from 0, since `drawBatch` finds its vertices at six times `first`.
  triangles.clear();
  for (const Batch& batch : calls) {
    // Works on a copy: `drawBatch` compares the original coordinates with the size of the whole
    // picture, margins included.
    for (Quad quad : quadsOf(quads, batch)) {
      for (Vertex& corner : quad) corner = textureOf(batch).inStoredPart(corner);
      for (const int corner : kTriangleCorners) triangles.push_back(quad[corner]);
    }
  }
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(triangles.size() * sizeof(Vertex)), triangles.data(), GL_STREAM_DRAW);
  for (const Batch& batch : calls) {
    // An empty mask still replaces the one before.
    if (batch.count > 0 || batch.pass == Pass::Mask) drawBatch(batch, quadsOf(quads, batch));
  }
}

void GlRenderer::drawBatch(const Batch& batch, std::span<const Quad> quads) {
  const GlTexture& texture = textureOf(batch);
  const bool tinted = !std::ranges::all_of(quads, untinted);
  const bool exact =
      std::ranges::all_of(quads, [&](const Quad& quad) { return pixelExact(quad, texture.size(), pixelsPerUnit); });

  enterPass(batch, tinted);
  // A mask is kept from showing by being blended as nothing.
  setEnabled(GL_BLEND, tinted || !texture.opaque() || batch.pass == Pass::Mask);
  // The single white pixel looks the same under either filter, so it stays on one.
  texture.bind(exact || !batch.texture ? GL_NEAREST : GL_LINEAR);
  glDrawArrays(GL_TRIANGLES, GLint(batch.first * kTriangleCorners.size()),
               GLsizei(batch.count * kTriangleCorners.size()));
}

void GlRenderer::enterPass(const Batch& batch, bool tinted) {
  setEnabled(GL_STENCIL_TEST, batch.pass != Pass::Paint);
  glStencilFunc(batch.pass == Pass::Mask ? GL_ALWAYS : GL_EQUAL, 1, 0xff);
  if (batch.pass == Pass::Mask) {
    // Without this, the new mask would be added to the one before.
    glClear(GL_STENCIL_BUFFER_BIT);
    maskProgram.setThreshold(batch.threshold);
  } else {
    (tinted ? tintProgram : plainProgram).use();
  }
}

const GlTexture& GlRenderer::textureOf(const Batch& batch) const {
  // The cast requires that textures in a list are of this class. Without one, white leaves the
  // tint as the colour.
  return batch.texture ? static_cast<const GlTexture&>(*batch.texture) : white;
}

}  // namespace platform
