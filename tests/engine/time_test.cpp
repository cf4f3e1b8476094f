/*
 * Checks how the engine spends time on timers, chains of actions, scene changes and the values
 * that actions leave on nodes. A test starts timers and actions, lets frames go by with pass or
 * step, and then compares the list of marks or the state of a node. Ticks of named tickers land in
 * the same list as mark actions, so its order shows which ran first.
 */
#include "engine/engine_test.h"

namespace support {
namespace {

// Timers are set and cancelled by member function, so tick is the one they all name, and onTick
// decides what it does. It must be set before the first tick, since calling an empty std::function
// throws.
struct Ticker : Node {
  void tick() { onTick(); }
  std::function<void()> onTick;
};

class Timing : public EngineTest {
 protected:
  Ticker* addTicker(const std::string& name) {
    auto* ticker = scene->add<Ticker>();
    // The name is copied, as the reference may be dead by the first tick.
    ticker->onTick = [this, name] { marks.push_back(name); };
    return ticker;
  }
};

TEST_F(Timing, WhatFallsDueTogetherRunsActionsFirstAndInTheOrderStarted) {
  for (const double rate : {30, 60, 144}) {
    frameSeconds = 1 / rate;
    marks.clear();
    Node* front = addSquare({}, {.z = 5});
    // Set before both chains, yet expected last. The delays of 0.1 and 0.4 must fall due in the
    // same frame as a single 0.5.
    addTicker("timer")->after(0.5, &Ticker::tick);
    front->run(delay(0.1), delay(0.4), mark("first"));
    scene->run(delay(0.5), mark("second"));
    // Stops one frame short, at 30 frames a second after 14 of 15, so that the single step brings
    // all three due.
    pass(0.5 - frameSeconds);
    EXPECT_THAT(marks, IsEmpty()) << rate;
    step();
    EXPECT_THAT(marks, ElementsAre("first", "second", "timer")) << rate;
  }
}

TEST_F(Timing, LeftoverTimeCarriesOnAtAnyFrameRate) {
  addTicker("timer")->every(0.005, &Ticker::tick);
  // The longer delay sets the pace: 10 / 0.008 gives 1250 rounds, as 10 / 0.005 gives 2000 ticks.
  // A frame of 1/30 second holds six ticks and a rest of about 0.0033, which must carry over. The
  // unsigned -2U wraps to a huge count, so the repeat does not run out.
  scene->run(repeat(-2U, together(delay(0.003), delay(0.008)), mark("action")));
  for (const double rate : {30, 60, 144}) {
    frameSeconds = 1 / rate;
    marks.clear();
    pass(10);
    EXPECT_EQ(std::ranges::count(marks, "timer"), 2000) << rate;
    EXPECT_EQ(std::ranges::count(marks, "action"), 1250) << rate;
  }
}

TEST_F(Timing, SettingATimerAgainRestartsItAlsoFromInsideItself) {
  auto* ticker = scene->add<Ticker>();
  int ticks = 0;
  ticker->onTick = [&] { ++ticks == 1 ? ticker->every(0.001, &Ticker::tick) : ticker->cancel(&Ticker::tick); };
  ticker->after(0.2, &Ticker::tick);
  pass(0.1);
  // Set again at 0.1, the timer is due at 0.6 instead of 0.2. Its first tick turns it into a
  // repeating one and the second cancels that, so the last full second adds a single tick.
  ticker->after(0.5, &Ticker::tick);
  pass(0.4);
  EXPECT_EQ(ticks, 0);
  pass(0.1);
  EXPECT_EQ(ticks, 1);
  pass(1);
  EXPECT_EQ(ticks, 2);
}

TEST_F(Timing, AStallAPauseAndATimelessLoopSkipNothingAndHangNothing) {
  Node* node = addSquare();
  node->run(moveTo({100, 0}, 1));
  node->run(forever(mark("pass")));
  engine.update(3600);
  stage().pause();
  pass(5);
  // The hour counts as one longest step and the pause adds nothing. The endless loop takes no
  // time, so it has to yield after one round or update would not return.
  EXPECT_DOUBLE_EQ(node->position().x, 100 * Engine::kLongestStep);
  EXPECT_THAT(marks, ElementsAre("pass"));
}

TEST_F(Timing, ACallbackMayStopItselfRemoveNodesAndAddOthers) {
  Node* stopper = addSquare();
  Ticker* doomed = addTicker("dead timer");
  stopper->run([=] { stopper->stopActions(); }, mark("after the stop"));
  scene->run([=, this] {
    doomed->remove();
    for (int count = 0; count < 50; ++count) addSquare()->run(removeSelf(), mark("after the removal"));
  });
  doomed->add<Node>()->run(mark("dead action"));
  // Due at once, but actions run before timers, and by then the scene's action has removed the
  // node.
  doomed->after(0, &Ticker::tick);
  pass(0.1);
  EXPECT_THAT(marks, IsEmpty());
  EXPECT_EQ(scene->children().size(), 1);
}

TEST_F(Timing, AReplacedSceneRunsNothingMoreWhileTheNewOneRunsThroughTheFade) {
  const auto replace = [this] {
    auto next = std::make_unique<Layer>();
    next->run(delay(0.2), mark("new"));
    stage().replaceScene(std::move(next), Transition::fade(0.5));
  };
  scene->run(replace, mark("same sequence"));
  scene->run(mark("same frame"));
  addTicker("timer")->every(0.01, &Ticker::tick);
  step();
  pass(0.25);
  EXPECT_THAT(marks, ElementsAre("new"));
  // Halfway through the fade the black cover is opaque, while the new scene's delay of 0.2 has
  // already run out beneath it.
  EXPECT_EQ(engine.draw().quads().back()[0].tint, (Tint{0, 0, 0, 255}));
  pass(0.25);
  EXPECT_FALSE(stage().changingScene());
}

using Actions = EngineTest;

TEST_F(Actions, EndExactlyOnTheirTarget) {
  constexpr Point kTarget{463.2, 218.14};
  for (const Action& action :
       {moveTo(kTarget, 0.37), moveTo(kTarget, 0.37, Ease::BackIn), moveTo(kTarget, 0.37, Ease::BackOut),
        moveTo(kTarget, 0.37, Ease::BackInOut), jumpTo(kTarget, 60, 0.37), place(kTarget),
        moveThrough({{1, 2}, {300, 4}, kTarget}, 0.37)}) {
    Node* node = addSquare({0.1, 0.7});
    node->run(together(action, scaleTo(0.7, 0.37, Ease::BackOut), rotateTo(33.3, 0.37), tintTo({1, 2, 3}, 0.37)));
    pass(0.4);
    // Compared exactly: the end has to be the target itself, as sums that start from 0.1 and 0.7
    // could miss it by a rounding error.
    EXPECT_EQ(node->position(), kTarget);
    EXPECT_EQ(node->scale(), Scale(0.7));
    EXPECT_EQ(node->rotation(), 33.3);
    EXPECT_EQ(node->colour(), (Colour{1, 2, 3}));
  }
}

TEST_F(Actions, TakeTheirOwnWayThere) {
  const std::tuple<Action, double, Point> cases[] = {
      {moveTo({100, 0}, 1, Ease::BackIn), 0.4, {-10, 0}},
      {moveTo({100, 0}, 1, Ease::BackOut), 0.6, {110, 0}},
      {jumpTo({100, 0}, 60, 1), 0.5, {50, 60}},
      {moveThrough({{0, 0}, {10, 80}, {100, 0}}, 1), 0.5, {10, 80}},
      {together(moveBy({100, 0}, 1), moveBy({0, 40}, 0.5)), 1, {100, 40}},
  };
  for (const auto& [action, seconds, expected] : cases) {
    Node* node = addSquare();
    node->run(action);
    pass(seconds);
    EXPECT_LT(distance(node->position(), expected), 0.2) << node->position() << " for " << expected;
  }
}

TEST_F(Actions, AFadeReadsItsTargetOnlyOnceItHasEnded) {
  for (const auto& [from, to] : {std::pair{255, 254}, {253, 255}, {0, 255}, {255, 0}}) {
    Node* node = addSquare({}, {.opacity = from});
    node->run(fadeTo(to, 1));
    pass(1 - frameSeconds);
    // One frame before its end, the fade from 253 to 255 is so close to 255 that rounding to the
    // nearest would already show the target.
    EXPECT_NE(node->opacity(), to);
    step();
    EXPECT_EQ(node->opacity(), to);
  }
}

TEST_F(Actions, ABlinkEndsHiddenAndAnAnimationOnItsLastFrame) {
  Sprite* sprite = addSquare();
  // The pictures 3, 2 and 1 last 0.3 seconds each, so the second shows at 0.4 and the last from
  // 0.6 on.
  sprite->run(together(blink(1), animate(numbered("loading_ani_%d.png", 3, 1), 0.3)));
  const std::pair<bool, std::string> every04[] = {
      {false, "loading_ani_2.png"}, {true, "loading_ani_1.png"}, {false, "loading_ani_1.png"}};
  for (const auto& expected : every04) {
    pass(0.4);
    EXPECT_EQ(std::pair(sprite->visible(), sprite->picture()), expected);
  }
}

}  // namespace
}  // namespace support
