#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/gl_graphics.h"
#include "platform/pixels.h"

namespace player {

/// Saves numbered pictures of a run, drawn by the real renderer, and one contact sheet of them all.
class Camera {
 public:
  Camera(platform::GlGraphics& renderer, std::filesystem::path directory);

  /// Takes a picture of a step, unless the same things were in the last two.
  void step();
  /// To be called each frame. Takes a picture when something that is in none so far has come to rest.
  void watch();
  void saveContactSheet() const;

 private:
  struct Newcomer {
    engine::Point at;
    int frames = 0;
  };

  void shoot();

  platform::GlGraphics& graphics;
  std::filesystem::path folder;
  std::vector<platform::Pixels> thumbnails;
  std::set<std::string> photographed;
  std::map<std::string, Newcomer> newcomers;
  std::set<std::string> lastSubjects;
  int shotsOfLastSubjects = 0;
};

}  // namespace player
