#pragma once

#include <array>

#include "game/household_play/playing_jigsaw.h"
#include "game/household_play/playing_music.h"
#include "game/household_play/playing_painting.h"
#include "game/shell/household_scene.h"

namespace game {

enum class PlayStage { ToyCar = 1, Music, Jigsaw, Painting, Kiss };

/// Level 7, the play room: five activities, each started from its thumb. The end of one arms the next thumb.
class PlayingView final : public HouseholdScene {
 public:
  static Scene createScene() { return std::make_unique<PlayingView>(); }
  PlayingView();

  void arm(PlayStage activity);

 private:
  void addRoom();
  void addThumbs();
  void addToyCar();
  void addKisses();

  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;
  /// Uses the activity's thumb up, if it is armed and touched.
  bool takeThumb(PlayStage activity);
  Sprite* thumbOf(PlayStage activity) const { return mainThumb[int(activity) - 1]; }

  void rideToyCar();
  void kiss();

  std::array<Sprite*, 5> mainThumb{};
  Sprite* toyCar = nullptr;
  std::array<Sprite*, 6> kissSprite{};
  PlayingMusic* music;
  PlayingJigsaw* jigsawLayer;
  PlayingPainting* paintLayer;
};

}  // namespace game
