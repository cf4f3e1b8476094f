#pragma once

#include "game/shell/activity_scene_frame.h"
#include "game/shell/hand_indication.h"

namespace game {

/// An activity whose hints and rewards come from a `Hand_Indication`: the laundry, the play room, the meal and the
/// room decoration. Only the back key opens the exit pop-up.
class HouseholdScene : public ActivitySceneFrame {
 public:
  /// A dragged thing rides this far above the finger, where the child can see it.
  static constexpr Point dragLift{0, 50};

  /// The scene's own pointer in the game state.
  Hand_Indication*& hint;

  /// A sparkle and its chime after the wait, and a spoken praise at once.
  void stepPraise(Point at, double wait);
  /// The stars after the wait, and the next button at once.
  void sceneFinale(double wait);

 protected:
  explicit HouseholdScene(Hand_Indication*& sceneHint, int nextLevel = 0);

  /// A scene calls this once it has added its own nodes.
  void addFrame();

 private:
  void onKeyReleased(int code) final;
};

/// Whether the middles of the two boxes are at most 50 apart on both axes.
bool centreSquareHit(const Box& one, const Box& other);

}  // namespace game
