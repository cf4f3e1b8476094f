#pragma once

#include <vector>

#include "game/shell/sprites.h"

namespace game {

class PlayingView;

/// Six instruments, one for each tap on the music thumb. Each plays its tune by itself.
class PlayingMusic final : public Layer {
 public:
  explicit PlayingMusic(PlayingView& room);

  void playNextInstrument();

 private:
  void putAway();

  PlayingView& scene;
  std::vector<Sprite*> instrument;
  std::size_t instrumentTurn = 0;
};

}  // namespace game
