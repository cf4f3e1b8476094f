/*
 * Feeds finger and key events to the input and checks which of them a scene hears. `Listener`, the
 * buttons and the actions all write to the one list `marks`, so its order shows who was reached
 * first. `tap` sends both ends of a touch before it steps the engine once.
 */
#include "engine/button.h"
#include "engine/engine_test.h"

namespace support {
namespace {

struct Listener : Layer {
  explicit Listener(Names& into) : heard(into) {}

  void note(const std::string& what, double number) { heard.push_back(what + ' ' + std::to_string(int(number))); }
  Claim onTouchBegan(Point at) override {
    note("began", at.x);
    return Claim::Share;
  }
  void onTouchMoved(Point at) override { note("moved", at.x); }
  void onTouchEnded(Point at) override { note("ended", at.x); }
  void onKeyReleased(int code) override { note("key", code); }

  Names& heard;
};

class Touches : public EngineTest {
 protected:
  Touches() { scene->add<Listener>({}, {}, marks); }

  void tap(double x) {
    input().fingerDown(0, {x, 0});
    input().fingerUp(0, {x, 0});
    step();
  }
};

// Finger 7 moves to 2, 3 and 4 within one frame, which gives a single "moved 4"; a further move to
// 4 gives nothing. Finger 8 goes unheard, even after 7 has lifted.
TEST_F(Touches, OneFingerPlaysWithAtMostOneMoveAFrameAndNoneWhileStill) {
  input().fingerDown(7, {1, 0});
  input().fingerDown(8, {500, 0});
  for (const double x : {2, 3, 4}) input().fingerMoved(7, {x, 0});
  input().fingerMoved(8, {501, 0});
  step();
  input().fingerMoved(7, {4, 0});
  step();
  input().fingerUp(7, {4, 0});
  input().fingerMoved(8, {502, 0});
  input().fingerUp(8, {502, 0});
  step();
  EXPECT_THAT(marks, ElementsAre("began 1", "moved 4", "ended 4"));
}

// No step follows, so both marks must be there as soon as `enterBackground` returns.
TEST_F(Touches, GoingToTheBackgroundEndsTheTouch) {
  input().fingerDown(0, {1, 0});
  engine.enterBackground();
  EXPECT_THAT(marks, ElementsAre("began 1", "ended 1"));
}

// The back key arrives during the pause as code 6. Key 1 and the tap at 2 come while input is off
// and leave no mark.
TEST_F(Touches, ArriveBeforeActionsAndDuringAPauseButNotWhileSwitchedOff) {
  scene->run(mark("action"));
  tap(1);
  stage().pause();
  input().keyReleased(kBackKey);
  step();
  input().setEnabled(false);
  input().keyReleased(1);
  tap(2);
  EXPECT_THAT(marks, ElementsAre("began 1", "ended 1", "action", "key 6"));
}

// The button marks both the beginning and the end of its tap. Its square is 48 wide, so 200 lies
// outside.
TEST_F(Touches, AButtonSwallowsOnlyWhatBeginsOnItWhileItShows) {
  auto* button = scene->add<Button>({100, 0}, {}, kSquare, [this](TouchPhase) { marks.emplace_back("button"); });
  tap(100);
  tap(200);
  button->hide();
  tap(100);
  EXPECT_THAT(marks, ElementsAre("button", "button", "began 200", "ended 200", "began 100", "ended 100"));
}

// The button hears just one phase, as its callback replaces the scene. The tap at 1 falls within
// the transition; the finger at 2 goes down during it and lifts afterwards, and neither end is
// heard.
TEST_F(Touches, ReachNeitherAReplacedSceneNorATransition) {
  scene->add<Button>({100, 0}, {}, kSquare, [this](TouchPhase) {
    marks.emplace_back("button");
    stage().replaceScene(std::make_unique<Listener>(marks), Transition::fade(0.5));
  });
  tap(100);
  tap(1);
  input().fingerDown(0, {2, 0});
  pass(0.5);
  input().fingerUp(0, {2, 0});
  tap(3);
  EXPECT_THAT(marks, ElementsAre("button", "began 3", "ended 3"));
}

}  // namespace
}  // namespace support
