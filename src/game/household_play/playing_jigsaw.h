#pragma once

#include <vector>

#include "game/household_play/playing_pop_up.h"

namespace game {

class PlayingView;

/// Nine pieces, of which four wait at a time. A piece snaps in as soon as it is dragged near its place.
class PlayingJigsaw {
 public:
  explicit PlayingJigsaw(PlayingView& room) : scene(room) {}

  void build();
  void open() { jigsawLayer->open(); }
  bool showing() const { return jigsawLayer->showing(); }
  bool holding() const { return dragFlag; }

  void pick();
  void drag();
  void letGo();

 private:
  void snapIn();
  void ThumbEnable();

  PlayingView& scene;
  PlayingPopUp* jigsawLayer = nullptr;
  std::vector<Sprite*> pieceThumb;
  std::vector<Sprite*> placedPiece;
  int selectedPiece = 0;  // an index of both
  int placedCount = 0;
  bool dragFlag = false;
};

}  // namespace game
