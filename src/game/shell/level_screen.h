#pragma once

#include <vector>

#include "game/shell/screen.h"

namespace game {

/// The level map. All ten levels are always open.
class level_screen final : public Screen {
 public:
  static Scene createScene() { return std::make_unique<level_screen>(); }
  level_screen();

 private:
  void touchBegan() override;
  void onKeyReleased(int code) override;
  void markIcons(OpacityState state);
  void pick(int level);
  void ReplaceScene();

  std::vector<Sprite*> icons;
  Sprite* homeButton;
  Sprite* moreGamesButton;
};

}  // namespace game
