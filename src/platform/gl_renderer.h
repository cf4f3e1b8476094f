#pragma once

#include <span>
#include <vector>

#include "engine/draw_list.h"
#include "platform/gl_program.h"
#include "platform/gl_texture.h"

namespace platform {

/// Turns draw lists into GL calls, one to a batch. It needs a current context for as long as it lives.
class GlRenderer {
 public:
  GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;
  ~GlRenderer();

  void drawFrame(const engine::DrawList& list, engine::Size viewPixels);
  void drawInto(GlTexture& canvas, const engine::DrawList& list);

 private:
  void aim(const engine::Box& area, engine::Size pixels);
  void draw(std::span<const engine::Quad> quads, std::span<const engine::Batch> calls);
  void drawBatch(const engine::Batch& batch, std::span<const engine::Quad> quads);
  void enterPass(const engine::Batch& batch, bool tinted);
  const GlTexture& textureOf(const engine::Batch& batch) const;

  GlProgram plainProgram;
  GlProgram tintProgram;
  GlProgram maskProgram;
  GlTexture white;
  GLuint buffer = 0;
  std::vector<engine::Quad> pieces;
  std::vector<engine::Batch> batches;
  std::vector<engine::Vertex> triangles;
  engine::Scale pixelsPerUnit;
  bool canvasPainted = false;
};

}  // namespace platform
