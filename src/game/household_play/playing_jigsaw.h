#pragma once

#include <vector>

#include "game/household_play/activity_pop_up.h"

namespace game {

class PlayingView;

/// Nine pieces, of which four wait at a time. A piece snaps in as soon as it is dragged near its place.
class PlayingJigsaw final : public PlayingPopUp {
 public:
  explicit PlayingJigsaw(PlayingView& room);

  bool holding() const { return dragFlag; }
  void pick();
  void carry();
  void returnHome();

 private:
  void snapIn();
  void ThumbEnable();

  PlayingView& scene;
  std::vector<Sprite*> pieceThumb;
  std::vector<Sprite*> placedPiece;
  int selectedPiece = 0;  // an index of both
  int placedCount = 0;
  bool dragFlag = false;
};

}  // namespace game
