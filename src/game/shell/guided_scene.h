#pragma once

#include "game/shell/activity_scene_frame.h"

namespace game {

/// An activity that leads the child with a hint hand of its own: the kitchen, the spa, the shop, the birth, the
/// bath and the baby's care. Any key opens the exit pop-up. The routines are timer callbacks.
class GuidedScene : public ActivitySceneFrame {
 public:
  Sprite* hintHand = nullptr;
  Point hintFrom;
  Point hintTo;
  /// Set while a step plays out. The scene's `touchBegan` then ignores the touch.
  bool touchLock = false;

  /// The hand goes from `hintFrom` to `hintTo`, again and again.
  void callhandpointer();
  /// The hand pulses at `hintFrom`.
  void Scallhandpointer();
  void Touch_manage() { touchLock = false; }
  void appreciate_sound();
  void laugh();
  void cry();
  /// The celebration, which shows the next button.
  void end_particle();

  void dragHintAfter(double seconds, Point from, Point to);
  void tapHintAfter(double seconds, Point at);
  void hideHint();
  void unlockAfter(double seconds) { after(seconds, &GuidedScene::Touch_manage); }
  void praiseAfter(double seconds) { after(seconds, &GuidedScene::appreciate_sound); }

 protected:
  using ActivitySceneFrame::ActivitySceneFrame;

  void addHintHand();

  /// A praise is drawn from the ten voices and this many silences.
  int silentPraises = 0;

 private:
  void onKeyReleased(int) final { openExitPopUp(); }
};

}  // namespace game
