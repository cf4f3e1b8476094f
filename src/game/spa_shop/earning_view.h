#pragma once

#include <array>
#include <vector>

#include "engine/label.h"
#include "engine/progress_bar.h"
#include "game/shell/guided_scene.h"

namespace game {

/// The first half of level 3: thirty seconds of catching the notes that the shop is paid with.
class earning_view final : public GuidedScene {
 public:
  static Scene createScene() { return std::make_unique<earning_view>(); }
  earning_view();

 private:
  void Start_view();
  void Random_Generate();
  void touchBegan() override;
  void catchTouchedNote();
  void catchNote(Sprite* note, int kind);
  void endRound();
  bool timeIsUp() const { return earningBar->percentage() == 100; }

  Sprite* purse;
  Label* purseLabel;
  ProgressBar* earningBar;
  Sprite* shopButton;
  /// The fives, the tens and the twenties, each oldest first.
  std::array<std::vector<Sprite*>, 3> notes;
};

}  // namespace game
