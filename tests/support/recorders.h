#pragma once

// Stand-ins for the machine, which keep what they were asked to do.

#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services.h"

namespace support {

using namespace engine;
using Names = std::vector<std::string>;

/// The built assets, unless a test has put a file of its own in `replaced`. An empty entry is a missing file.
class TestFiles final : public Files {
 public:
  File read(const std::string& name) override;

  std::map<std::string, std::optional<std::string>> replaced;
  int timesRead = 0;
};

class RecordingLog final : public Log {
 public:
  void debug(std::string_view, std::string_view) override {}
  void error(std::string_view text) override { errors.emplace_back(text); }

  Names errors;
};

class RecordingHost final : public Host {
 public:
  void call(const char*, const char* method) override { calls.emplace_back(method); }
  void call(const char*, const char* method, int argument) override {
    calls.push_back(method + ('(' + std::to_string(argument) + ')'));
  }
  std::optional<std::string> callForText(const char*, const char*) override { return bannerHeight; }

  Names calls;
  std::optional<std::string> bannerHeight;
};

/// Every effect that is not looped lasts a second.
class RecordingMixer final : public Mixer {
 public:
  struct Playing {
    std::string name;
    bool looped = false;
    double volume = 1;
    bool music = false;
    bool paused = false;
    double secondsLeft = 1;
  };
  struct Start {
    std::string name;
    double time;
  };

  std::shared_ptr<Sound> decodeSound(const File& file) override;
  std::unique_ptr<Voice> play(std::shared_ptr<Sound> sound, bool looped, double volume) override;
  std::unique_ptr<Voice> playMusic(File file, double volume) override;
  void advance(double seconds);

  /// The effects started so far, in order.
  Names heard() const;
  /// The looped effects that have not been stopped, paused ones included.
  Names loops() const;
  /// What can be heard now, the music included.
  Names sounding() const;

  std::vector<Start> starts;
  std::list<Playing> playing;

 private:
  double now = 0;
};

/// Knows the size of each picture and draws nothing. Its letters are half as wide as their line is high.
class HeadlessGraphics final : public Graphics {
 public:
  Size openView(const std::string&, const SurfaceFormat&) override { return viewSize; }
  std::shared_ptr<Texture> decodePicture(const File& file) override;
  std::shared_ptr<Font> openFont(File file, int pixelSize) override;
  std::shared_ptr<Texture> makeCanvas(Size size) override;
  void paint(std::shared_ptr<Texture>, std::shared_ptr<Texture>, DrawList list) override;
  void present(const DrawList&) override {}

  Size viewSize = kScreenSize;
  /// For each batch painted into a canvas, the middles of its quads.
  std::vector<std::vector<Point>> painted;
};

}  // namespace support
