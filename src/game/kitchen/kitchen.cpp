/*
 * Sets up the room and gives the dishes their common effects, movements and stirring rule. Touches
 * arrive here and go on to the steps registered through listen(). The movement helpers only build
 * actions, which start when a node runs them, so callers fit them together with delays.
 */
#include "game/kitchen/kitchen.h"

#include <array>

#include "engine/random.h"

namespace game::cooking {
namespace {

constexpr int kNextLevel = 2;
constexpr int kMovesToBlend = 245;
constexpr double kLongestParticleLife = 2;
constexpr std::array kSparkles{"newParticles_1.plist", "newParticles_2_.plist", "newParticles_3.plist",
                               "newParticles_4.plist"};

// A value outside lands one unit inside the bound: with 473 and 586, 400 gives 474 and 600 gives
// 585, while 473 itself stays.
double pushedInto(double lowest, double highest, double value) {
  if (value < lowest) return lowest + 1;
  return value > highest ? highest - 1 : value;
}

}  // namespace

Kitchen::Kitchen() : GuidedScene(kNextLevel) {
  createSprite(this, "Eating_View_BG.png", kScreenCentre);
  pizzaBubble = addBubble("pizza_thought.png");
  Sprite* motherSprite = createSprite(this, "Character_1.png", {156, 502.99});
  createSlowEyeBlink(motherSprite, "Close_eye.png", {199.2, 597.63});
  addProp("eating_Table.png", {384, 123.49});
  chocolateBubble = addBubble("chocolate_thought.png");
  coneBubble = addBubble("icecream_thought.png");
  soupBubble = addBubble("soup_thought.png");
  coffeeBubble = addBubble("coffee_thought.png");
}

Sprite* Kitchen::addBubble(const std::string& picture) {
  return createSprite(this, picture, {247.2, 783.32}, {.scale = 0, .anchor = Point{0.1, 0.1}});
}

Sprite* Kitchen::addProp(const std::string& picture, Point at, const Look& look) {
  return createSprite(this, picture, at, look);
}

Node* Kitchen::addStream(const std::string& effect, Point at, Scale scale, int z) {
  return add<ParticleEffect>(at, {.z = z, .scale = scale, .visible = false}, effect, ParticleEffect::kEndless);
}

// The node outlasts its emission by two seconds so that the last particles can die out: the 0.7 s
// sparkle is removed at 2.7.
void Kitchen::burst(const std::string& effect, Point at, const Look& look, double seconds) {
  add<ParticleEffect>(at, look, effect, seconds)->run(delay(seconds + kLongestParticleLife), removeSelf());
}

void Kitchen::showWish(Node* thoughtBubble) {
  thoughtBubble->run(sound("panel_come.mp3"), scaleTo(1, 1), delay(2), sound("popup_close.mp3"), scaleTo(0, 1));
}

void Kitchen::setParticlesPos(Point at) {
  burst(randomOf(kSparkles), at, {.z = 50}, 0.7);
  audio().play("Change_Sound.mp3");
  praiseAfter(0.1);
}

void Kitchen::sparkleAfter(double seconds, Point at) {
  run(delay(seconds), [this, at] { setParticlesPos(at); });
}

// The lambda copies the name, as the caller's string may be gone when it runs. A chime or praise
// that must be heard belongs after until.
void Kitchen::loopSound(const std::string& name, double from, double until) {
  run(delay(from), [name] { audio().loop(name); });
  run(delay(until), [] { audio().stopAllEffects(); });
}

void Kitchen::eatSweet(const std::vector<Node*>& parts) {
  for (Node* part : parts) part->run(delay(0.2), shrinkInto({154.8, 663.44}, 1));
  loopSound("eating_short.mp3", 0.2, 0.9);
  praiseAfter(1.1);
}

// The appearing runs as its own action, because the endless nudging would keep a later part of a
// sequence from starting.
void Kitchen::pokeHint(double shownAfter, Hint poke) {
  hideHint();
  hintHand->setPosition(poke.from);
  hintHand->run(forever(moveTo(poke.to, 0.5), moveTo(poke.from, 0.5)));
  hintHand->run(delay(shownAfter), appear());
}

// The lock stops only new touches; moves and ends still pass, so a drag under way can finish.
// Steps are not owned and must stay alive while registered. No handler may call listen(), since
// growing the vector would invalidate these loops.
void Kitchen::touchBegan() {
  if (touchLock) return;
  for (Step* step : steps) step->touchBegan();
}

void Kitchen::touchMoved() {
  for (Step* step : steps) step->touchMoved();
}

void Kitchen::touchEnded() {
  for (Step* step : steps) step->touchEnded();
}

// Callers add this one second by hand: the coffee's jug, delayed by 5 s, arrives at 6 and is
// unlocked at 6.1.
Action slideTo(Point rest) {
  return moveTo(rest, 1, Ease::BackInOut);
}

Action bringIn(Point rest) {
  return sequence(sound("panel_come.mp3"), slideTo(rest));
}

Action flyTo(Point target) {
  return moveTo(target, 0.5, Ease::BackInOut);
}

Action sendOff(Point away, Ease ease) {
  return sequence(sound("tool_fly_back.mp3"), moveTo(away, 0.5, ease));
}

void tilt(Node* node, double degrees, Point at) {
  node->setRotation(degrees);
  node->setPosition(at);
}

Action showFor(double seconds) {
  return sequence(appear(), delay(seconds), vanish());
}

Action fillUp() {
  return sequence(delay(0.2), scaleTo(1, 2));
}

Action setDown(Point rest, double seconds) {
  return together(rotateTo(0, seconds), moveTo(rest, seconds));
}

Action shrinkInto(Point target, double seconds) {
  return together(moveTo(target, seconds), scaleTo(0, seconds));
}

Point keptWithin(const Box& stirArea, Point finger) {
  return {pushedInto(stirArea.left, stirArea.right, finger.x), pushedInto(stirArea.bottom, stirArea.top, finger.y)};
}

// Starting from opacity 0, the mixture gains 1 a move until the 245th, which finds 244 + 1 >= 245,
// sets it to 255 and returns true. Ingredients that began at 255 are at 11 by then and drop
// straight to 0.
bool blend(Node* mixture, const std::vector<Node*>& ingredients) {
  const bool done = mixture->opacity() + 1 >= kMovesToBlend;
  mixture->setOpacity(done ? 255 : mixture->opacity() + 1);
  for (Node* ingredient : ingredients) ingredient->setOpacity(done ? 0 : ingredient->opacity() - 1);
  return done;
}

}  // namespace game::cooking
