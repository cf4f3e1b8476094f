/*
 * Plays a short run of random mischief on the running scene. `scribble` draws how many deeds to do
 * and picks each one from `kMischief`, whose functions work the finger, the keys and the engine.
 * Their aim comes from `somewhere`, which favours the things in sight. Random choices go through
 * `child.choose`, so the seed that fixes those choices fixes the mischief too. The activity may
 * end under any deed, so its presence is checked before each one.
 */
#include "player/scribble.h"

#include <array>

namespace player {
namespace {

/// Leaving starts the level afresh, which would hide that it was stuck. So it happens only in a run's first seconds.
constexpr double kLastLeaving = 25;

bool inActivity() {
  return !stage().changingScene() && see("level_button_.png");
}

/// Children aim at things more often than at the wall.
Point anywhere(Child& child) {
  const auto things = seeAll();
  const auto tip = fingertip();
  // With a hand in sight, 0 to 2 go to its tip, 3 to 7 to a sprite, and 8 and 9 anywhere. Without
  // one, 0 to 2 fall through to the sprites. So does a near miss off the screen, to the last line.
  const int aim = child.choose(0, 9);
  if (aim < 3 && tip) return *tip;
  if (aim < 8) {
    const Point miss{double(child.choose(-25, 25)), double(child.choose(-25, 25))};
    const Point at = middleOf(things[child.choose(0, int(things.size()) - 1)]) + miss;
    if (kScreenBox.contains(at)) return at;
  }
  return {double(child.choose(0, 767)), double(child.choose(0, 1023))};
}

// Draws again until the point is off the yes button, because only `scribble` decides when to leave
// the level.
Point somewhere(Child& child) {
  const Sprite* yes = see("exit_popup_yes_button.png");
  Point at = anywhere(child);
  while (yes && boxOf(yes).contains(at)) at = anywhere(child);
  return at;
}

void tapOnce(Child& child) {
  child.tap(somewhere(child));
}

void tapAgainAndAgain(Child& child) {
  const Point at = somewhere(child);
  // A tap may itself end the activity, so that is checked before each repeat.
  for (int taps = child.choose(2, 4); taps > 0 && inActivity(); --taps) {
    child.tap(at);
    child.wait(child.choose(0, 6) * 0.05);
  }
}

// Goes on from wherever the finger already is, and leaves it down, which is how a burst can end
// one deed and start the next in the middle of a drag.
void holdSomething(Child& child) {
  if (!child.finger()) child.press(somewhere(child));
  const Point from = *child.finger();
  const Point to = somewhere(child);
  if (child.choose(0, 1) == 0) {
    child.moveTo(to);
  } else {
    child.glideTo(lerp(from, to, child.choose(1, 4) / 4.));
  }
  child.rub(child.choose(0, 12));
}

void dragAndLetGo(Child& child) {
  holdSomething(child);
  child.lift();
}

// The first finger lifts while the second is still down, so the touches overlap and end in the
// order they began.
void useSecondFinger(Child& child) {
  constexpr Input::Finger kThumb = 1;
  holdSomething(child);
  input().fingerDown(kThumb, somewhere(child));
  child.frame();
  input().fingerMoved(kThumb, somewhere(child));
  child.lift();
  input().fingerUp(kThumb, somewhere(child));
  child.frame();
}

void pressKey(Child& child) {
  child.releaseKey(child.choose(0, 1) == 0 ? kBackKey : 'a');
  if (child.choose(0, 1) == 0) dragAndLetGo(child);
}

// Needs the button in sight; `scribble` has just checked that through `inActivity`.
void openPopUp(Child& child) {
  child.tap(see("level_button_.png"));
}

void visitBackground(Child& child) {
  Engine::current().enterBackground();
  child.wait(0.5);
  Engine::current().enterForeground();
  child.lift();
}

// Repeats are weights: of 14 entries, four are `dragAndLetGo`, so it comes up in 4 of 14 draws,
// and `tapOnce` in 3.
constexpr std::array kMischief{tapOnce,      tapOnce,      tapOnce,         tapAgainAndAgain, tapAgainAndAgain,
                               dragAndLetGo, dragAndLetGo, dragAndLetGo,    dragAndLetGo,     holdSomething,
                               pressKey,     openPopUp,    useSecondFinger, visitBackground};

}  // namespace

void scribble(Child& child) {
  for (int deeds = child.choose(1, 10); deeds > 0 && inActivity(); --deeds) {
    // An open pop-up is answered before anything else: with no, or in one case of ten during the
    // first seconds with yes.
    if (const Sprite* no = see("exit_popup_no_button.png")) {
      const bool leaves = child.machine.now < kLastLeaving && child.choose(0, 9) == 0;
      child.tap(leaves ? see("exit_popup_yes_button.png") : no);
    } else {
      kMischief[child.choose(0, int(kMischief.size()) - 1)](child);
    }
    if (child.choose(0, 2) == 0) child.wait(child.choose(1, 12) * 0.1);
  }
  child.lift();
}

}  // namespace player
