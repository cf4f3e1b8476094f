#pragma once

#include "game/shell/activity_scene_frame.h"

namespace game {

/// The choice of boy or girl before the bath and the baby's care. Keys do nothing here.
class selection_screen final : public ActivitySceneFrame {
 public:
  static Scene createScene() { return std::make_unique<selection_screen>(); }
  selection_screen();

 private:
  Sprite* addCard(const std::string& picture, Point at);
  void touchBegan() override;
  void choose(Sprite* card, int child);
  void ReplaceScene();

  Sprite* boyCard;
  Sprite* girlCard;
};

}  // namespace game
