#pragma once

#include <GLES2/gl2.h>

#include "engine/services.h"
#include "platform/coverage.h"
#include "platform/pixels.h"

namespace platform {

class GlTexture : public engine::Texture {
 public:
  /// Uses up pixels with straight alpha. Throws `engine::AssetError` if they are too many for the driver.
  explicit GlTexture(PixelView picture);
  explicit GlTexture(Pixels picture) : GlTexture(viewOf(picture)) {}
  /// A clear canvas.
  explicit GlTexture(engine::Size size);
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  ~GlTexture() override;

  engine::Size size() const override { return extent; }
  bool opaque() const { return isOpaque; }
  const Coverage& coverage() const { return inked; }
  void bind(GLint filter) const;
  /// What is drawn from now on lands in this canvas.
  void bindAsTarget() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); }
  /// Margins are not stored, so a place in the picture is another place in the texture.
  engine::Vertex inStoredPart(engine::Vertex vertex) const;

 private:
  void store(PixelView pixels);

  engine::Size extent;
  engine::Point corner;
  engine::Size stored;
  bool isOpaque = false;
  Coverage inked;
  GLuint name = 0;
  GLuint framebuffer = 0;
  mutable GLint currentFilter = 0;
};

}  // namespace platform
