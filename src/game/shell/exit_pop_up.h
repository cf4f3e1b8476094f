#pragma once

#include "game/shell/sprites.h"

namespace game {

/// Asks whether to leave for the level map. The game stands still while it is open.
class Exit_PopUp_Ad_View final : public Layer {
 public:
  /// Does nothing if one is open already.
  static void openOver(Node* scene);
  Exit_PopUp_Ad_View();

 private:
  void addButton(const std::string& picture, double x, void (Exit_PopUp_Ad_View::*pressed)());
  void Yes_touchEvent();
  void No_touchEvent();
  void More_touchEvent();
};

}  // namespace game
