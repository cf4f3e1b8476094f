#pragma once

#include "engine/label.h"
#include "engine/progress_bar.h"
#include "game/shell/screen.h"

namespace game {

/// The first scene of a run and the way from each level to the next: it fills its bar, then starts `LEVELNO`.
class loading_screen final : public Screen {
 public:
  static Scene createScene() { return std::make_unique<loading_screen>(); }
  loading_screen();

 private:
  void touchBegan() override;
  void progressbar_fill_start();
  void progress_done();
  void ReplaceScene();

  Sprite* moreGamesButton;
  ProgressBar* bar;
  Label* percentLabel;
  Sprite* spinner;
};

}  // namespace game
