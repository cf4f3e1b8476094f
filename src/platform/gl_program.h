#pragma once

#include <GLES2/gl2.h>

#include "engine/geometry.h"

namespace platform {

/// Draws the engine's vertices with a fragment shader that is given `uv` and `tint`.
class GlProgram {
 public:
  enum Attribute : GLuint { kPosition, kUv, kTint };

  explicit GlProgram(const char* fragmentSource);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram() { glDeleteProgram(name); }

  void use() const { glUseProgram(name); }
  /// These two also put the program in use. `area` is what fills the viewport; its top may be below its bottom.
  void setArea(const engine::Box& area) const;
  void setThreshold(double alpha) const;

 private:
  GLuint name = glCreateProgram();
};

}  // namespace platform
