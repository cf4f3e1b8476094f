#pragma once

// All that the engine needs of a machine. src/platform/ has the real ones, tests/support/ recording ones.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace engine {

class DrawList;

/// Thrown by whatever reads or decodes an asset. It gives the reason alone; `Assets` adds the file's name.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct File {
  std::string name;
  std::string bytes;
};

class Files {
 public:
  virtual ~Files() = default;
  virtual File read(const std::string& name) = 0;
};

class Log {
 public:
  virtual ~Log() = default;
  virtual void debug(std::string_view tag, std::string_view text) = 0;
  virtual void error(std::string_view text) = 0;
};

/// Premultiplied pixels held by the renderer.
class Texture {
 public:
  virtual ~Texture() = default;
  virtual Size size() const = 0;
};

struct Glyph {
  std::shared_ptr<Texture> texture;  // white; null for a blank
  Point corner;                      // the texture's bottom left, from the pen on the bottom edge of the line
  double advance = 0;
};

class Font {
 public:
  virtual ~Font() = default;
  virtual double lineHeight() const = 0;
  virtual const Glyph& glyph(char letter) = 0;
};

struct SurfaceFormat {
  int redBits = 0;
  int greenBits = 0;
  int blueBits = 0;
  int alphaBits = 0;
  int depthBits = 0;
  int stencilBits = 0;
  int samples = 0;
};

class Graphics {
 public:
  virtual ~Graphics() = default;
  /// Opens the view unless there is one, and gives its size in device pixels. Throws if there is no display.
  virtual Size openView(const std::string& title, const SurfaceFormat& format) = 0;
  virtual std::shared_ptr<Texture> decodePicture(const File& file) = 0;
  virtual std::shared_ptr<Font> openFont(File file, int pixelSize) = 0;
  /// A clear texture to paint into. It is drawn the same way up as a picture.
  virtual std::shared_ptr<Texture> makeCanvas(Size size) = 0;
  /// Draws the list over what the canvas holds, at the latest before the next frame is drawn, and keeps both
  /// textures till then. One unit is one of the canvas's pixels, from its bottom left.
  virtual void paint(std::shared_ptr<Texture> canvas, std::shared_ptr<Texture> brush, DrawList list) = 0;
  /// Draws a frame on black, with `kScreenSize` stretched over the whole view, and shows it.
  virtual void present(const DrawList& list) = 0;
};

class Sound {
 public:
  virtual ~Sound() = default;
};

/// One playing of a sound. Destroying it stops it.
class Voice {
 public:
  virtual ~Voice() = default;
  virtual void setPaused(bool paused) = 0;
  virtual void setVolume(double volume) = 0;
  virtual bool finished() const = 0;
};

/// Volumes run from 0 to 1. A voice is never null: one that cannot be heard is silent.
class Mixer {
 public:
  virtual ~Mixer() = default;
  virtual std::shared_ptr<Sound> decodeSound(const File& file) = 0;
  virtual std::unique_ptr<Voice> play(std::shared_ptr<Sound> sound, bool looped, double volume) = 0;
  /// Loops a long piece, decoding as it goes. There is one at a time.
  virtual std::unique_ptr<Voice> playMusic(File file, double volume) = 0;
};

/// Static methods of the embedding application's Java classes. One that is missing or throws does nothing.
class Host {
 public:
  virtual ~Host() = default;
  virtual void call(const char* className, const char* method) = 0;
  virtual void call(const char* className, const char* method, int argument) = 0;
  virtual std::optional<std::string> callForText(const char* className, const char* method) = 0;
};

/// They outlive the engine that is given them.
struct Services {
  Files& files;
  Graphics& graphics;
  Mixer& mixer;
  Host& host;
  Log& log;
};

}  // namespace engine
