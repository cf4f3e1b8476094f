#pragma once

#include <vector>

#include "engine/canvas.h"
#include "game/household_play/activity_pop_up.h"

namespace game {

class PlayingView;

/// A colouring picture and nine pencils. The child says when it is finished.
class PlayingPainting final : public PlayingPopUp {
 public:
  explicit PlayingPainting(PlayingView& room);

  bool holding() const { return dragFlag; }
  void pick();
  void carry();
  void returnHome();

 private:
  void layDots(Point strokePoint);
  void finish();

  PlayingView& scene;
  Canvas* paintCanvas;
  std::vector<Sprite*> panelPencil;
  std::vector<Sprite*> heldItem;
  Sprite* doneButton;
  int selectedPen = 0;  // an index of both
  bool dragFlag = false;
  bool finished = false;
  Point strokePrevPoint;
};

}  // namespace game
