/*
 * Plays the game by looking at the screen and choosing one move at a time until a goal is reached.
 * `playUntil` repeats `makeMove` and checks each frame through the child's `afterFrame` hook,
 * which throws to break off a gesture at once. `enter` leads into a level, `finishLevel` plays it
 * to its loading screen, and `followToNextLevel` goes on from there, so they are called in that
 * order. `wantedLevel` links them.
 */
#include "player/playthrough.h"

#include "game/shell/game_state.h"
#include "player/scribble.h"
#include "player/skill.h"

namespace player {
namespace {

constexpr double kScribblingSeconds = 15 * 60;
constexpr double kPatienceSeconds = 20 * 60;

/// Thrown out of a frame, to break off the child's gesture.
struct Done {};
struct Distracted {};

// These are globals that outlast a `Playthrough`; without the reset, a second run in the same
// process would start where the first ended.
void resetGameState() {
  game::LEVELNO = 0;
  game::RSCENENO = 1;
  game::LEVEL = game::kCareFollows;
  game::CHARNO = game::kBoy;
  game::open_check = false;
  game::Total_amount = 0;
}

// False while the scene changes, even if the picture is already in sight.
bool settledOn(std::string_view picture) {
  return !stage().changingScene() && see(picture);
}

bool activityReady() {
  return settledOn("level_button_.png") && !see("Selection_screen_bg.png");
}

}  // namespace

Playthrough::Playthrough(const Setup& setup)
    : machine(setup.seed, setup.realGraphics, setup.realMixer), child(machine, setup.seed), options(setup) {
  resetGameState();
  if (setup.banner) {
    machine.graphics.viewSize = {1080, 1920};
    machine.host.bannerHeight = "150";
  }
  machine.engine.launch(delegate);
  machine.step();
}

void Playthrough::goToMap() {
  playUntil([] { return settledOn("level_screen_bg.png"); });
  child.wait(1.1);
}

void Playthrough::enter(int level) {
  wantedLevel = level;
  playUntil(activityReady);
  // `playUntil` may break off in the middle of a gesture, with the finger still down.
  child.lift();
}

void Playthrough::finishLevel() {
  playUntil([] { return settledOn("loading_screen_bg.png"); });
  child.lift();
  if (const auto loops = machine.mixer.loops(); !loops.empty()) throw Failure(loops.front() + " was left playing");
  // Level 3 leads to 4, and 10 back to 1. The game must have come to the same number by itself.
  wantedLevel = wantedLevel % 10 + 1;
  if (game::LEVELNO != wantedLevel) throw Failure(numbered("the next button led to level %d", game::LEVELNO));
}

void Playthrough::followToNextLevel() {
  enter(wantedLevel);
}

void Playthrough::playUntil(const Child::Condition& done) {
  // Scribbling stops after 900 seconds of game time and the patience counts from there: 2100
  // seconds in all with scribbling, 1200 without.
  const double calmFrom = machine.now + (options.scribble ? kScribblingSeconds : 0);
  // Half the pauses last up to 4 seconds and the others up to 30, so bursts come both close
  // together and far apart.
  const auto soon = [&] { return machine.now + child.choose(1, child.choose(0, 1) == 0 ? 40 : 300) * 0.1; };
  double nextBurst = soon();
  bool scribbling = false;
  child.afterFrame = [&] {
    // Comes first, so that the frame that reaches the goal is still offered to the watcher.
    watcher();
    checkAssets();
    if (machine.engine.animating() && done()) throw Done{};
    if (machine.now > calmFrom + kPatienceSeconds) throw Failure("stuck");
    // Held back during a burst, which would otherwise break itself off.
    if (!scribbling && machine.now > nextBurst && machine.now < calmFrom) throw Distracted{};
  };
  try {
    while (!done()) {
      try {
        makeMove();
      } catch (const Distracted&) {
        scribbling = true;
        scribble(child);
        scribbling = false;
        nextBurst = soon();
      }
    }
  } catch (const Done&) {
    // The frame that made it true is the last one played.
  }
  // The hook above refers to local variables of this call, so it must not stay in place
  // afterwards.
  child.afterFrame = [this] { watcher(); };
}

void Playthrough::makeMove() {
  child.lift();
  if (stage().changingScene()) return child.frame();
  const auto lookAndTap = [&](std::string_view picture) {
    child.wait(1.2);
    // Looks again after the wait, because the scene may have changed in the meantime.
    if (const Sprite* thing = see(picture)) child.tap(thing);
    child.wait(0.6);
  };
  // The order matters, as several of these pictures can be in sight together; the exit question is
  // answered before anything else.
  if (const Sprite* no = see("exit_popup_no_button.png")) {
    child.tap(no);
  } else if (see("next_button_.png")) {
    lookAndTap("next_button_.png");
  } else if (see("play_button.png")) {
    lookAndTap("play_button.png");
  } else if (see("level_screen_bg.png")) {
    lookAndTap(wantedLevel == 1 ? "leve_1_" : numbered("level_%d_", wantedLevel));
  } else if (see("Selection_screen_bg.png")) {
    lookAndTap(options.seed % 2 == 1 ? "boy.png" : "girl.png");
  } else if (const Skill::Move move = Skill::forScene()) {
    move(child);
  }
  // Makes each move take at least one frame, so the hook can run out of patience even when nothing
  // known is in sight.
  child.frame();
}

void Playthrough::checkAssets() const {
  if (!machine.log.errors.empty()) throw Failure(machine.log.errors.front());
}

}  // namespace player
