/*
 * Builds small scenes and compares places, boxes and drawn quads with values worked out by hand.
 * The tests of space ask nodes for their boxes and coordinates; those of drawing read the quads
 * that `engine.draw()` returns, mostly after letting time run with `pass`. Corner 0 of a quad is
 * its bottom left, so for an upright square of 48 the centre lies 24 further along each axis.
 */
#include "engine/engine_test.h"
#include "engine/label.h"
#include "engine/particle_effect.h"
#include "engine/skeleton.h"
#include "engine/trail.h"

namespace support {
namespace {

using Space = EngineTest;

// The parent sits at the layer's middle, which scaling leaves in place. The child is 24 above the
// parent's centre; a clockwise quarter turn puts it 24 to the right, and the half scale makes that
// 12.
TEST_F(Space, ChildrenStartAtTheCornerAndLayersScaleAboutTheirMiddle) {
  auto* layer = scene->add<Layer>({10, 0}, {.scale = 0.5});
  auto* parent = layer->add<Sprite>({384, 512}, {.rotation = 90}, kSquare);
  const Node* child = parent->add<Node>({24, 48});
  EXPECT_LT(distance(child->toScreen()(Point{}), {10 + 384 + 12, 512}), 1e-9);
  EXPECT_LT(distance(child->fromScreen({406, 512}), {}), 1e-9);

  Sprite* sprite = addSquare({100, 100}, {.anchor = Point{0, 1}});
  // The new picture is 128 x 128. With the top left held at (100, 100), its centre falls at (164,
  // 36).
  sprite->setPicture("level_button_.png");
  EXPECT_EQ(sprite->box().centre(), (Point{164, 36}));
}

TEST_F(Space, ASwivelNarrowsAndASkewLeansAboutTheAnchor) {
  const std::tuple<Action, Size> cases[] = {
      {swivelTo(60, 0.37), {24, 48 + 48 * 0.12 * std::sin(radians(60))}},
      {skewTo({45, 0}, 0.37), {96, 48}},
      {skewTo({0, 45}, 0.37), {48, 96}},
  };
  for (const auto& [action, size] : cases) {
    Sprite* sprite = addSquare({100, 100});
    sprite->run(action);
    pass(0.4);
    EXPECT_LT(distance(sprite->box().centre(), {100, 100}), 1e-9);
    EXPECT_NEAR(sprite->box().size().width, size.width, 1e-9);
    EXPECT_NEAR(sprite->box().size().height, size.height, 1e-9);
  }
}

// The square reaches from -24 to 24, so (24, -24) is its very corner and the one at (48, 48)
// touches it at a point. Being invisible changes neither answer.
TEST_F(Space, BoxesIncludeTheirEdgesAndOneWithoutAreaContainsNothing) {
  const Node* hidden = addSquare({0, 0}, {.visible = false});
  const Node* shrunk = addSquare({0, 0}, {.scale = 0});
  EXPECT_TRUE(hidden->contains({24, -24}));
  EXPECT_FALSE(hidden->contains({24.01, 0}));
  EXPECT_TRUE(hidden->overlaps(addSquare({48, 48})));
  EXPECT_FALSE(shrunk->contains({0, 0}));
  EXPECT_TRUE(shrunk->overlaps(hidden));
}

using Drawing = EngineTest;

// Each x is the expected place in the order. The child stands at 3 - 24 + 23 = 2 and goes before
// its parent because of its negative z.
TEST_F(Drawing, GoesByGlobalOrderThenZThenTheOrderOfAdding) {
  addSquare({6, 0}, {.z = -9})->setGlobalOrder(1);
  addSquare({5, 0}, {.z = 1});
  Node* changed = addSquare({1, 0}, {.z = 2});
  addSquare({3, 0})->add<Sprite>({23, 24}, {.z = -1}, kSquare);
  addSquare({4, 0});
  // Drawn once first, so that the later `setZ` has to change an order already in use.
  engine.draw();
  changed->setZ(0);
  std::vector<float> order;
  for (const Quad& quad : engine.draw().quads()) order.push_back(quad[0].x + 24);
  EXPECT_THAT(order, ElementsAre(1, 2, 3, 4, 5, 6));
  EXPECT_EQ(engine.draw().batches().size(), 1);
}

// An invisible node takes its child with it, whereas one with no opacity leaves its child fully
// opaque. That child is the one quad expected.
TEST_F(Drawing, LeavesOutWhatCannotBeSeenButNotTheChildOfATransparentNode) {
  addSquare({}, {.visible = false})->add<Sprite>({}, {}, kSquare);
  addSquare({}, {.scale = 0});
  addSquare({2000, 2000});
  addSquare({}, {.opacity = 0})->add<Sprite>({24, 24}, {}, kSquare);
  ASSERT_EQ(quadsDrawn(), 1);
  EXPECT_EQ(engine.draw().quads()[0][0].tint, (Tint{255, 255, 255, 255}));
}

// The squares at -100 and 900 lie outside their own scenes and must not slide into view. The new
// scene travels one screen width to the left of the old, so the two remaining squares are 700 -
// 768 - 100 apart.
TEST_F(Drawing, ASlideBringsTheNewSceneFromTheLeftWithoutWhatIsParkedBesideEither) {
  addSquare({100, 100});
  addSquare({-100, 100});
  auto next = std::make_unique<Layer>();
  next->add<Sprite>({700, 200}, {}, kSquare);
  next->add<Sprite>({900, 200}, {}, kSquare);
  stage().replaceScene(std::move(next), Transition::slideFromLeft(1));
  pass(0.5);
  const auto& quads = engine.draw().quads();
  ASSERT_EQ(quads.size(), 2);
  EXPECT_GT(quads[0][0].x, 100);
  EXPECT_EQ(quads[1][0].x - quads[0][0].x, 600 - 768);
}

TEST_F(Drawing, ALabelWrapsBetweenWordsAndShowsLettersOneByOne) {
  auto* label = scene->add<Label>({100, 100}, {.opacity = 0}, "ab cd ef", "arial.ttf", 20, Size{55, 100});
  for (const std::size_t letter : {0, 2, 4, 6}) label->setLetter(letter, kBlack, 255);
  std::vector<Point> corners;
  for (const Quad& quad : engine.draw().quads()) corners.push_back({quad[0].x, quad[0].y});
  EXPECT_THAT(corners, ElementsAre(Point{72.5, 130}, Point{112.5, 130}, Point{72.5, 110}));
}

TEST_F(Drawing, ParticlesLiveOutTheirTimeAfterAStopAndComeAgainOnRestart) {
  auto* effect = scene->add<ParticleEffect>(kScreenCentre, {}, "okicon.plist", ParticleEffect::kEndless);
  pass(30);
  effect->stop();
  pass(0.2);
  EXPECT_GT(quadsDrawn(), 0);
  pass(1);
  EXPECT_EQ(quadsDrawn(), 0);
  effect->restart();
  pass(0.1);
  EXPECT_GT(quadsDrawn(), 0);
  // Stopped before time passes, a restarted effect must show nothing, whether new or left from the
  // burst before.
  effect->restart();
  effect->stop();
  pass(0.1);
  EXPECT_EQ(quadsDrawn(), 0);
}

// The point at 100.5 is too close to the first to count, so three points remain, joined by two
// quads of width 10.
TEST_F(Drawing, ATrailJoinsItsPointsAndFadesAway) {
  auto* trail = scene->add<Trail>({}, {}, kSquare, Trail::Shape{0.5, 1, 10});
  for (const double x : {100., 100.5, 150., 200.}) trail->extendTo({x, 100});
  ASSERT_EQ(quadsDrawn(), 2);
  EXPECT_EQ(engine.draw().quads()[0][1].y - engine.draw().quads()[0][0].y, 10);
  pass(0.6);
  EXPECT_EQ(quadsDrawn(), 0);
}

// The doll plays at a fifth of normal speed. After 0.5 s "wave" is at 0.1, half of its 180
// degrees, which takes the hand from (20, 50) to (50, -20) about the root. After 1.2 s "hide" is
// at 0.04 and the pose is upright again.
TEST_F(Drawing, ASkeletonFollowsItsKeysItsQueueAndItsSlots) {
  files.replaced["doll.atlas"] = R"({"image": "CloseNormal.png", "pictures": {"hand": [0, 0, 10, 10]}})";
  files.replaced["doll.json"] = R"({
    "bones": [{"name": "root", "at": [0, 0]}, {"name": "arm", "parent": "root", "at": [0, 50]}],
    "slots": [{"name": "hand", "bone": "arm", "pictures": {"hand": [20, 0]}, "shown": "hand"}],
    "animations": {"wave": {"duration": 0.2, "bones": {"root": {"turn": [[0, 0], [0.2, 180]], "even": true}}},
                   "hide": {"duration": 0.2, "slots": {"hand": [[0.1, null]]}}}})";
  auto* doll = scene->add<Skeleton>({100, 100}, {}, "doll", 0.2);
  const auto hand = [&] {
    const Quad& quad = engine.draw().quads().at(0);
    return lerp({quad[0].x, quad[0].y}, {quad[2].x, quad[2].y}, 0.5);
  };
  doll->setAnimation("wave", Play::Once);
  doll->queueAnimation("hide", Play::Loop);
  pass(0.5);
  EXPECT_LT(distance(hand(), {150, 80}), 0.01);
  pass(0.7);
  EXPECT_LT(distance(hand(), {120, 150}), 0.01);
  // "hide" is now at 0.14, past its key at 0.1 that empties the slot. Another 0.5 s takes it round
  // to 0.04, where the hand shows again.
  pass(0.5);
  EXPECT_EQ(quadsDrawn(), 0);
  pass(0.5);
  EXPECT_EQ(quadsDrawn(), 1);
  doll->setSlotAlpha("hand", 0);
  EXPECT_EQ(quadsDrawn(), 0);
  EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace
}  // namespace support
