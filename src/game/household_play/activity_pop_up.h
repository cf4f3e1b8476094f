#pragma once

#include <string>

#include "game/shell/sprites.h"

namespace game {

/// A board that grows out of the middle of the dimmed room: the juice, the pancake, the jigsaw and the painting.
class ActivityPopUp : public Layer {
 public:
  /// How it is added to its scene.
  static constexpr Look kClosed{.z = 30, .scale = 0};

  bool showing() const { return scale().x > 0; }

 protected:
  ActivityPopUp(const std::string& backdrop, const std::string& board, Point boardAt) {
    createSprite(this, backdrop, kScreenCentre);
    createSprite(this, board, boardAt);
  }
};

/// The meal's two are a kitchen counter.
class MealPopUp : public ActivityPopUp {
 protected:
  MealPopUp() : ActivityPopUp("exit_popup_tranperent_bg.png", "EattingView_JucePopup.png", kScreenCentre) {}
};

/// The play room's two are a play board.
class PlayingPopUp : public ActivityPopUp {
 public:
  void open() { run(delay(0.3), scaleTo(1, 0.3)); }

 protected:
  static constexpr Point kMiddle{384, 528};

  PlayingPopUp() : ActivityPopUp("Jigsaw_BlackBG.png", "Jigsaw_Popup.png", kMiddle) {}
};

}  // namespace game
