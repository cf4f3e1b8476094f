#pragma once

#include <GLES2/gl2.h>

#include "engine/services.h"
#include "platform/coverage.h"
#include "platform/pixels.h"

namespace platform {

class GlTexture : public engine::Texture {
 public:
  /// Takes pixels with straight alpha, and spoils them. Throws `engine::AssetError` if they are too many for the
  /// driver.
  explicit GlTexture(PixelView pixels);
  explicit GlTexture(Pixels pixels) : GlTexture(viewOf(pixels)) {}
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  ~GlTexture() override;

  engine::Size size() const override { return extent; }
  bool opaque() const { return isOpaque; }
  const Coverage& coverage() const { return inked; }
  void bind(GLint filter) const;
  /// What is drawn from now on lands in this texture.
  void bindAsTarget();

 private:
  engine::Size extent;
  bool isOpaque;
  Coverage inked;
  GLuint name = 0;
  GLuint framebuffer = 0;
  mutable GLint currentFilter = 0;
};

}  // namespace platform
