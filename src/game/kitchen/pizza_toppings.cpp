/*
 * Runs a slicing game over four vegetables in turn, with the index vegetable choosing the entry of
 * kToppingGroups in play. Touching a tomato starts a timer that drops pieces into fallingPieces;
 * swipes then take knifeState from Armed to InStroke and back, and moves within a stroke test the
 * blade against those pieces. The size of slices counts the cuts: once it matches the group's
 * spots, finishVegetable shows the topping and either goes on or leaves through topped. Knife
 * changes and unlocks are delayed, so several can be pending at once.
 */
#include "game/kitchen/pizza_toppings.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/random.h"

namespace game::cooking {
namespace {

struct ToppingGroup {
  const char* fallingPiece;
  const char* slice;
  const char* cutParticle;
  const char* toppingPicture;
  /// One for each cut that the vegetable takes.
  std::vector<Point> sliceSpots;
};

const std::array<ToppingGroup, 4> kToppingGroups{{
    {"tomato_use.png",
     "tomato_slice.png",
     "tomato_cut.plist",
     "tomato.png",
     {{374.4, 229.86}, {470.4, 219.94}, {453.6, 167.66}, {354, 152.34}, {284.4, 192.9}}},
    {"capsicum_use.png",
     "capsicum_slice.png",
     "capsicum.plist",
     "capsicum.png",
     {{388.8, 222.65}, {466.8, 192}, {381.6, 159.55}, {290.4, 173.97}, {308.4, 224.45}}},
    {"onion_use.png",
     "onion_slice.png",
     "onion.plist",
     "onion.png",
     {{379.2, 217.24}, {459.6, 188.39}, {333.6, 167.66}, {290.4, 218.14}}},
    {"mushroom_use.png",
     "mushroom_slice.png",
     "mashroom.plist",
     "mushroom.png",
     {{386.4, 221.75}, {468, 187.49}, {358.8, 163.16}, {274.8, 196.51}}},
}};

constexpr Point kToppingRest{374.4, 191.1};
constexpr Point kHintTomatoRest{380.4, 790.54};
constexpr double kSecondsBetweenPieces = 2;
constexpr int kTrailPointsPerColour = 101;
constexpr int kOverTheButtons = 51;

std::uint8_t randomShade() {
  return std::uint8_t(randomInt(0, 255));
}

}  // namespace

PizzaToppings::PizzaToppings(Kitchen& scene, Callback whenTopped) : kitchen(scene), topped(std::move(whenTopped)) {
  pizza = kitchen.add<Node>(kFarRight, {.z = kOnTable});
  createSprite(pizza, "pizza_blank.png", {382.8, 176.68});
  for (const ToppingGroup& group : kToppingGroups) {
    toppingPictures.push_back(createSprite(pizza, group.toppingPicture, kToppingRest, {.visible = false}));
  }
  magicSparkle = kitchen.addStream("magic.plist", kToppingRest, 1);
  knifeBlade = createMarker(&kitchen, PARKED_POS, 0.8);
  knifeTrail = kitchen.add<Trail>({}, {.z = kOverTheButtons}, "line.png",
                                  Trail::Shape{.fadeSeconds = 0.5, .shortestSegment = 1, .width = 10});
  fallingPieces = kitchen.add<Node>();
}

void PizzaToppings::arrive() {
  pizza->run(delay(4.5), bringIn({0, 0}));
  kitchen.after(5.5, this, &PizzaToppings::hint_tomato_show);
}

// Touches open at 0.6 s, just after the tomato has finished its 0.5 s way down.
void PizzaToppings::hint_tomato_show() {
  kitchen.touchLock = true;
  kitchen.unlockAfter(0.6);
  hintTomato = createSprite(&kitchen, "tomato_use.png", kHintTomatoRest + Point{0, 1000});
  hintTomato->run(moveTo(kHintTomatoRest, 0.5));
  kitchen.dragHintAfter(1, {255.6, 744.56}, {480, 752.68});
  knifeStep.offer({.began = [this] { touchHintTomato(); }});
}

void PizzaToppings::touchHintTomato() {
  if (!kitchen.touched(hintTomato)) return;
  kitchen.hideHint();
  hintTomato->hide();
  // Ends the offer at once, so touches in the 0.3 s before startCutting do nothing and cannot
  // start it twice.
  knifeStep.withdraw();
  kitchen.run(delay(0.3), [this] { startCutting(); });
}

void PizzaToppings::startCutting() {
  kitchen.every(kSecondsBetweenPieces, this, &PizzaToppings::dropPiece);
  knifeState = Knife::Armed;
  knifeStep.offer(
      {.began = [this] { beginStroke(); }, .moved = [this] { continueStroke(); }, .ended = [this] { endStroke(); }});
}

void PizzaToppings::dropPiece() {
  const double x = randomInt(314, 443);
  Sprite* piece = createSprite(fallingPieces, kToppingGroups[vegetable].fallingPiece, {x, 1200});
  piece->run(moveTo({x, -200}, 3));
  // The move covers 1400 units in 3 s, so at an even speed the piece is near 1200 - 933 = 267 when
  // it is removed. That is still above the slice spots, so a missed piece vanishes before it
  // reaches them.
  piece->run(delay(2), removeSelf());
}

// Touches are ignored unless the knife is armed. The blade is not moved here, so a tap without a
// move cuts nothing.
void PizzaToppings::beginStroke() {
  if (knifeState != Knife::Armed) return;
  kitchen.hideHint();
  resetTrail();
  addTrailPoint();
  knifeState = Knife::InStroke;
  kitchen.touchLock = true;
}

void PizzaToppings::continueStroke() {
  if (knifeState != Knife::InStroke) return;
  addTrailPoint();
  // Has to come before the test below, which would otherwise use the blade's place from the
  // previous move.
  knifeBlade->setPosition(kitchen.touchPoint);
  const auto& pieces = fallingPieces->children();
  std::for_each(pieces.rbegin(), pieces.rend(), [this](const auto& piece) {
    if (piece->visible() && knifeBlade->overlaps(piece.get())) cut(piece.get());
  });
}

// A cut re-arms the knife after 0.3 s even if the finger is still down. The rest of that swipe
// then cuts nothing and ends in the early return here, and the next beginStroke clears what is
// left of the trail.
void PizzaToppings::endStroke() {
  if (knifeState != Knife::InStroke) return;
  addTrailPoint();
  knifeTrail->clear();
  kitchen.unlockAfter(0.3);
  knifeState = Knife::Armed;
}

void PizzaToppings::resetTrail() {
  knifeTrail->clear();
  knifeTrail->setColour(kWhite);
}

// The count runs on from stroke to stroke, while resetTrail only brings back white. After a stroke
// of 60 points, the 41st point of the next one is number 101 and changes the colour.
void PizzaToppings::addTrailPoint() {
  knifeTrail->extendTo(kitchen.touchPoint);
  if (++trailPointCount < kTrailPointsPerColour) return;
  trailPointCount = 0;
  knifeTrail->setColour({randomShade(), randomShade(), randomShade()});
}

// A later call does not cancel an earlier one; each takes effect in its own time. finishVegetable
// relies on this: Idle at 0.3 s and Armed at 1 s keep the knife out of use in between.
void PizzaToppings::setKnifeAfter(double seconds, Knife state) {
  kitchen.run(delay(seconds), [this, state] { knifeState = state; });
}

void PizzaToppings::cut(Node* piece) {
  const ToppingGroup& group = kToppingGroups[vegetable];
  audio().play("maker_knife_cut.mp3");
  Sprite* slice = createSprite(&kitchen, group.slice, piece->position(), {.z = 5});
  // The number of slices so far is the index of the next free spot, so it is read before
  // push_back. The fifth tomato cut uses spot 4, brings the size to 5 and finishes the vegetable.
  slice->run(moveTo(group.sliceSpots[slices.size()], 0.5));
  slices.push_back(slice);
  kitchen.burst(group.cutParticle, piece->position(), {.scale = 0.4}, 0.1);
  // Removed last, since the slice and the burst both start from the piece's position.
  piece->remove();
  if (slices.size() == group.sliceSpots.size()) return finishVegetable();

  kitchen.praiseAfter(0.2);
  setKnifeAfter(0.3, Knife::Armed);
  kitchen.unlockAfter(0.5);
}

void PizzaToppings::finishVegetable() {
  for (const auto& piece : fallingPieces->children()) piece->remove();
  setKnifeAfter(0.3, Knife::Idle);
  // Emptying the list at once lets the next vegetable start at spot 0, while the old sprites stay
  // for 0.5 s until the finished picture takes their place.
  for (Sprite* slice : std::exchange(slices, {})) slice->run(delay(0.5), removeSelf());
  toppingPictures[vegetable]->run(delay(0.5), sound("Change_Sound.mp3"), appear());
  magicSparkle->run(delay(0.5), showFor(0.5));
  if (++vegetable == kToppingGroups.size()) return leave();

  kitchen.every(kSecondsBetweenPieces, this, &PizzaToppings::dropPiece);
  setKnifeAfter(1, Knife::Armed);
  kitchen.unlockAfter(1);
}

void PizzaToppings::leave() {
  // vegetable is now 4, so another dropPiece would read past the end of kToppingGroups.
  kitchen.cancel(this, &PizzaToppings::dropPiece);
  // The wait lets the last topping, due at 0.5 s, and its sparkle, which lasts until 1 s, be seen
  // first. topped does not wait for the pizza to go.
  pizza->run(delay(1.5), moveTo(kFarRight, 0.5));
  topped();
}

}  // namespace game::cooking
