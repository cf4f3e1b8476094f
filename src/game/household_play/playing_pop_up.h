#pragma once

#include "game/shell/sprites.h"

namespace game {

/// The board of the jigsaw and of the painting, which grows out of the middle of the dimmed room.
class PlayingPopUp final : public Layer {
 public:
  static constexpr Point kMiddle{384, 528};

  static PlayingPopUp* addTo(Node& scene) { return scene.add<PlayingPopUp>({}, {.z = 30, .scale = 0}); }
  PlayingPopUp() {
    createSprite(this, "Jigsaw_BlackBG.png", kScreenCentre);
    createSprite(this, "Jigsaw_Popup.png", kMiddle);
  }

  void open() { run(delay(0.3), scaleTo(1, 0.3)); }
  bool showing() const { return scale().x > 0; }
  bool fullyOpen() const { return scale().x == 1; }
};

}  // namespace game
