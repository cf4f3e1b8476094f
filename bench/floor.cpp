// The least that a game can cost here: a bare window that draws one full-screen picture, which it need not even load.
// Prints the moment of its first picture, its median frame and its peak memory.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <array>
#include <cstdio>
#include <numeric>

#include "measures.h"

namespace {

// The texture made below has the window's size, so one texel falls on one pixel.
constexpr int kWidth = 768;
constexpr int kHeight = 1024;
constexpr int kFrames = 300;

SDL_Window* openWindow() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
  // The attributes must be set before the window is created, because SDL picks its pixel format
  // then.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto part :
       {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(part, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
  // Creating the context also makes it current, which the GL calls in preparePicture and drawFrame
  // rely on. A window without a context counts as a failure.
  return window && SDL_GL_CreateContext(window) ? window : nullptr;
}

void attach(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
}

void preparePicture() {
  const GLuint program = glCreateProgram();
  attach(program, GL_VERTEX_SHADER, R"(
    attribute vec2 corner;
    varying vec2 uv;
    void main() { uv = corner; gl_Position = vec4(2.0 * corner - 1.0, 0.0, 1.0); })");
  attach(program, GL_FRAGMENT_SHADER, R"(
    precision highp float;
    uniform sampler2D picture;
    varying vec2 uv;
    void main() { gl_FragColor = texture2D(picture, uv); })");
  glLinkProgram(program);
  glUseProgram(program);

  // Static because no buffer is bound: GL keeps the bare pointer and reads the corners at each
  // draw. The shader stretches 0..1 to -1..1, so corner (1, 0) lands at (1, -1), the bottom right.
  static constexpr std::array<float, 8> kCorners{0, 0, 1, 0, 0, 1, 1, 1};
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners.data());

  std::vector<std::uint32_t> pixels(kWidth * kHeight);
  // Counts up through 786,432 values to 0xff0bffff, so the top byte, alpha on a little-endian
  // machine, stays at 255.
  std::iota(pixels.begin(), pixels.end(), 0xff000000);
  // There are no mipmaps, and 768 is not a power of two. With the default filter and wrapping,
  // plain ES 2.0 would hold the texture incomplete and sample black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

double drawFrame(SDL_Window* window) {
  const double start = bench::now();
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  SDL_GL_SwapWindow(window);
  // Without this the time could end while the GPU is still drawing.
  glFinish();
  return bench::now() - start;
}

}  // namespace

int main() {
  SDL_Window* window = openWindow();
  if (!window) {
    std::fprintf(stderr, "%s\n", SDL_GetError());
    return EXIT_FAILURE;
  }
  SDL_GL_SetSwapInterval(0);
  preparePicture();
  drawFrame(window);
  // A raw clock reading, from which the process that started this one subtracts its own starting
  // time.
  const double firstPicture = bench::now();

  std::vector<double> frames(kFrames);
  for (double& frame : frames) frame = drawFrame(window);
  std::printf("%f %f %f\n", firstPicture, bench::median(frames), bench::takePeakMemory());
}
