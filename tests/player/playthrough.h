#pragma once

#include <stdexcept>

#include "game/shell/app_delegate.h"
#include "player/child.h"

namespace player {

struct Setup {
  /// Fixes the game's random draws and the child's choices. An odd seed chooses the boy, an even one the girl.
  std::uint32_t seed = 1;
  bool scribble = false;
  /// A 150-pixel banner on a 1080 x 1920 screen.
  bool banner = false;
  Graphics* realGraphics = nullptr;
  Mixer* realMixer = nullptr;
};

/// The game is stuck, an asset is missing, or a looping sound was left playing.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One run of the whole game from its launch, with a child at the screen. The playing functions throw `Failure`.
class Playthrough {
 public:
  explicit Playthrough(const Setup& setup = {});

  /// Through the loading screen and the title, to the map with its icons ready.
  void goToMap();
  /// On from the map, until the level's first activity takes touches.
  void enter(int level);
  /// Plays on, and breaks off in the very frame in which `done` comes true; the finger may then be down.
  void playUntil(const Child::Condition& done);
  /// Plays until the next button has led to the loading screen.
  void finishLevel();
  /// From that loading screen into the level that follows.
  void followToNextLevel();

  support::TestMachine machine;
  Child child;
  /// Called after each frame that the child plays.
  std::function<void()> watcher = [] {};

 private:
  void makeMove();
  void checkAssets() const;

  Setup options;
  game::AppDelegate delegate;
  int wantedLevel = 0;
};

}  // namespace player
