#pragma once

#include "game/shell/screen.h"

namespace game {

/// The title screen. Any key ends the game here, and only here.
class main_screen final : public Screen {
 public:
  static Scene createScene() { return std::make_unique<main_screen>(); }
  main_screen();

 private:
  void addFamily();
  void addPlayButton();
  void touchBegan() override;
  void onKeyReleased(int code) override;

  Sprite* playButton;
  Sprite* moreGamesButton;
};

}  // namespace game
