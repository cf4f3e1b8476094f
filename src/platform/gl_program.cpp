/*
 * Links a shared vertex shader with the fragment shader body that a caller supplies, and sets the
 * uniforms of the result. The constructor fixes the attribute slots, so one vertex layout serves
 * each program built here. A shader that does not compile makes the link fail, so the link status
 * is the one check.
 */
#include "platform/gl_program.h"

#include <array>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

// `area` is mapped linearly to -1..1: from left 0 to right 800, x = 200 gives 2 * 200 / 800 - 1 =
// -0.5.
constexpr const char* kVertexSource = R"(
  uniform vec4 area;
  attribute vec2 position;
  attribute vec2 cornerUv;
  attribute vec4 cornerTint;
  varying vec2 uv;
  varying vec4 tint;
  void main() {
    gl_Position = vec4(2.0 * (position - area.xy) / (area.zw - area.xy) - 1.0, 0.0, 1.0);
    uv = cornerUv;
    tint = cornerTint;
  })";

// Medium precision cannot tell apart the pixels of a screen-sized picture.
constexpr const char* kFragmentPreamble = R"(
  #ifdef GL_FRAGMENT_PRECISION_HIGH
  precision highp float;
  #else
  precision mediump float;
  #endif
  uniform sampler2D picture;
  varying vec2 uv;
  varying vec4 tint;
)";

void attach(GLuint program, GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // The program keeps an attached shader alive, so this only lets it go together with the program.
  glDeleteShader(shader);
}

}  // namespace

GlProgram::GlProgram(const char* fragmentSource) {
  attach(name, GL_VERTEX_SHADER, kVertexSource);
  attach(name, GL_FRAGMENT_SHADER, std::string(kFragmentPreamble) + fragmentSource);
  // Slots take effect when linking, so they must be bound before it.
  glBindAttribLocation(name, kPosition, "position");
  glBindAttribLocation(name, kUv, "cornerUv");
  glBindAttribLocation(name, kTint, "cornerTint");
  glLinkProgram(name);

  GLint linked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (linked) return;
  std::array<char, 512> reason{};
  glGetProgramInfoLog(name, reason.size(), nullptr, reason.data());
  throw std::runtime_error(std::string("the graphics driver refused a shader: ") + reason.data());
}

void GlProgram::setArea(const engine::Box& area) const {
  use();
  glUniform4f(glGetUniformLocation(name, "area"), float(area.left), float(area.bottom), float(area.right),
              float(area.top));
}

void GlProgram::setThreshold(double alpha) const {
  use();
  // In a program that does not declare `threshold` the location is -1, which GL ignores.
  glUniform1f(glGetUniformLocation(name, "threshold"), float(alpha));
}

}  // namespace platform
