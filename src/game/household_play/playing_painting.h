#pragma once

#include <vector>

#include "engine/canvas.h"
#include "game/household_play/playing_pop_up.h"

namespace game {

class PlayingView;

/// A colouring picture and nine pencils. The child says when it is finished.
class PlayingPainting {
 public:
  explicit PlayingPainting(PlayingView& room) : scene(room) {}

  void build();
  void open() { paintLayer->open(); }
  bool showing() const { return paintLayer->showing(); }
  bool holding() const { return dragFlag; }

  void pick();
  void stroke();
  void letGo();

 private:
  void layDots(Point strokePoint);
  void finish();

  PlayingView& scene;
  PlayingPopUp* paintLayer = nullptr;
  Canvas* paintCanvas = nullptr;
  std::vector<Sprite*> panelPencil;
  std::vector<Sprite*> heldItem;
  Sprite* doneButton = nullptr;
  int selectedPen = 0;  // an index of both
  bool dragFlag = false;
  Point strokePrevPoint;
};

}  // namespace game
