/*
 * Builds the props of the soup and runs its first half, up to the finished stir. Control moves
 * through soupStep: each method starts animations and offers the next tap or drag with a callback
 * that carries on, through water, switch, oil, three ingredients and the mixer. Water, oil and
 * ingredients stay separate sprites in the pan until stir blends them into panSoup. The last tap
 * offered here leads to switchOff, where serving begins.
 */
#include <utility>

#include "game/kitchen/soup.h"

namespace game::cooking {
namespace {

constexpr Point kBottleRest{132, 297.46};
constexpr Point kHeldBottleRest{108, 298.37};
constexpr Point kDishRest{144, 175.77};
constexpr Point kHeldDishRest{124.8, 182.08};
constexpr Point kIngredientRest{126, 185.69};
constexpr Point kMixerRest{144, 175.77};
constexpr Point kPanSparkle{458.4, 320};
constexpr Box kStirArea{441, 345, 625, 409};

}  // namespace

Soup::Soup(Kitchen& scene, Callback whenEaten) : kitchen(scene), eaten(std::move(whenEaten)) {
  stove = kitchen.add<Node>(kFarRight, {.z = kOnTable});
  createSprite(stove, "stove.png", {463.2, 218.14});
  stoveLight = createSprite(stove, "red_light.png", {325.2, 164.96});
  stoveDisplay = createSprite(stove, "display_number.png", {433.2, 164.06}, {.visible = false});
  stoveSwitch = createSprite(stove, "off_switch.png", {552, 157.75});
  // A prop of its own and not a child of the stove, because it is later lifted and tipped over the
  // bowl. The same kFarRight offset and the same 4 s delay in arrive bring the two in together.
  cookingPan = kitchen.addProp("pan.png", kPanRest + kFarRight);
  waterBottle = addBottle("water_botte_%d.png", "water_pan.png", "tapparticle.plist", 0.8);
  oilBottle = addBottle("oil_bottle_%d.png", "oil_pan.png", "oil_.plist", 0.9);
  ingredientDish = kitchen.addProp("dish_with_shadow.png", kDishRest + kOffLeft);
  // Waits hidden at the place where it is needed, since picking up the thumb shows this sprite
  // without moving it there first.
  ingredientDishHeld = kitchen.addProp("dish_soup.png", kHeldDishRest, kHidden);
  for (int number = 1; auto& ingredient : soupIngredients) {
    ingredient = kitchen.addProp(numbered("ingredents_%d.png", number++), kIngredientRest + kOffLeft);
  }
  panSoup = kitchen.addProp("soup_pan.png", kPanSoupRest, kFadedOut);
  mixerSpoon = kitchen.addProp("spoon_mixer.png", kMixerRest + kOffLeft);
  servingBowl = kitchen.addProp("bowl.png", kBowlRest + kOffLeft);
  bowlSoup = kitchen.addProp("soup_bowl.png", kBowlSoupRest, {.z = 5, .scale = 0});
  soupSpoon = kitchen.addProp("spoon_bowl.png", kSpoonRest + kOffLeft);
}

// pictures is a pattern whose numbers 1, 2 and 3 give the standing, held and pouring bottle, as in
// oil_bottle_1.png. Only the standing one starts off to the left and has to be brought in.
Soup::Bottle Soup::addBottle(const std::string& pictures, const std::string& inPan, const std::string& stream,
                             double flow) {
  return {.standing = kitchen.addProp(numbered(pictures, 1), kBottleRest + kOffLeft),
          .held = kitchen.addProp(numbered(pictures, 2), kHeldBottleRest, kHidden),
          .pouring = kitchen.addProp(numbered(pictures, 3), {294, 426.37}, kHidden),
          .inPan = kitchen.addProp(inPan, {462, 308.28}, kEmpty),
          .stream = kitchen.addStream(stream, {430.8, 410.14}, flow)};
}

void Soup::arrive() {
  stove->run(delay(4), bringIn({0, 0}));
  cookingPan->run(delay(4), slideTo(kPanRest));
  waterBottle.standing->run(delay(5), bringIn(kBottleRest));
  // Called when the bottle reaches the pan, not when it is empty, so these times have to outlast
  // the 2.9 s before pour sends the bottle away.
  const auto next = [this] { offerSwitch({.hint = 3.3, .unlock = 3.5}, [this] { switchOn(); }); };
  soupStep.offerDrag({.hint = 6, .unlock = 6.1}, bottleToPan(waterBottle, {{44.4, 246.99}, {370.8, 298.37}}, next));
}

// The standing bottle is what the finger touches and the held one is what it carries; the bottle
// has arrived when the held picture meets the pan. The callback keeps its own copy of the Bottle,
// so it does not depend on the argument's lifetime.
DragStep Soup::bottleToPan(const Bottle& bottle, Hint hint, Callback next) {
  return {.thumb = bottle.standing,
          .carried = {{bottle.held, kHeldBottleRest}},
          .target = cookingPan,
          .hint = hint,
          .dropped = [this, bottle, next = std::move(next)] {
            pour(bottle);
            next();
          }};
}

// The held bottle gives way to the pouring one for 2.2 s, then comes back, waits 0.2 s and moves
// for 0.5 s. That adds up to 2.9 s, when the standing bottle takes over at the same spot and
// leaves.
void Soup::pour(const Bottle& bottle) {
  bottle.held->hide();
  bottle.pouring->run(showFor(2.2));
  bottle.stream->run(showFor(2.2));
  bottle.inPan->run(fillUp());
  kitchen.loopSound("pour_water.mp3", 0.2, 2);
  kitchen.sparkleAfter(2.2, kPanSparkle);
  bottle.held->run(delay(2.2), appear(), delay(0.2), moveTo(kHeldBottleRest, 0.5), vanish());
  bottle.standing->run(delay(2.9), appear(), sendOff({-500, kBottleRest.y}));
}

void Soup::offerSwitch(Timing timing, Callback tapped) {
  soupStep.offerTap(timing, {stoveSwitch, "beep.mp3", {{482.4, 139.72}, {471.6, 139.72}}, std::move(tapped)});
}

void Soup::setStove(bool on) {
  stoveSwitch->setPicture(on ? "on_switch.png" : "off_switch.png");
  stoveLight->setPicture(on ? "green_light.png" : "red_light.png");
  stoveDisplay->setVisible(on);
}

void Soup::switchOn() {
  setStove(true);
  oilBottle.standing->run(delay(1), bringIn(kBottleRest));
  const auto next = [this] { offerIngredient(0); };
  soupStep.offerDrag({.hint = 2, .unlock = 2.1}, bottleToPan(oilBottle, {{44.4, 243.38}, {376.8, 299.27}}, next));
}

// One dish sprite serves all three ingredients. The 3.5 s wait leaves time for the oil bottle, or
// for the dish's own last exit, before it comes in again.
void Soup::offerIngredient(std::size_t index) {
  ingredientDish->run(delay(3.5), bringIn(kDishRest));
  soupIngredients[index]->run(delay(3.5), slideTo(kIngredientRest));
  // The held dish is listed first, so its box alone decides whether the hit points are reached.
  // The ingredient has the same zero offset from the finger and so lies on the dish all the way.
  const DragStep toPan{.thumb = ingredientDish,
                       .carried = {{ingredientDishHeld, kHeldDishRest}, {soupIngredients[index], kHeldDishRest}},
                       .hitPoints = {{378, 374.08}, {378, 326.31}},
                       .hint = Hint{{74.4, 157.75}, {362.4, 295.66}},
                       .dropped = [this, index] { addIngredient(index); }};
  soupStep.offerDrag({.hint = 4.5, .unlock = 4.6}, toPan);
}

void Soup::addIngredient(std::size_t index) {
  Sprite* ingredient = soupIngredients[index];
  for (Sprite* tipped : {ingredientDishHeld, ingredient}) tilt(tipped, 30, {308.4, 435.38});
  // The wait of 0.2 s and the slide of 1 s bring the food into the pan at 1.2 s, together with the
  // sparkle.
  ingredient->run(delay(0.2), moveTo({444, 353.35}, 1), setDown({459.6, 320}, 0));
  kitchen.sparkleAfter(1.2, kPanSparkle);
  ingredientDishHeld->run(delay(1.5), setDown(kHeldDishRest), vanish());
  // Goes back to where it started off to the left, so that the next offerIngredient can bring it
  // in from there.
  ingredientDish->run(delay(2), appear(), delay(0.3), sendOff(kDishRest + kOffLeft));
  // Indices 0 and 1 lead to the next ingredient, and index 2 to the mixer.
  if (index + 1 < soupIngredients.size()) {
    offerIngredient(index + 1);
  } else {
    offerMixer();
  }
}

void Soup::offerMixer() {
  mixerSpoon->run(delay(3.5), bringIn(kMixerRest));
  // The drag is withdrawn before dropped runs, so the handler offered there stays in place.
  // touchMoved calls it in the same move, and stirring begins without lifting the finger.
  const DragStep intoPan{
      .carried = {{mixerSpoon, kMixerRest}}, .target = cookingPan, .hint = kSpoonHint, .dropped = [this] {
        soupStep.offer({.moved = [this] { stir(); }});
      }};
  soupStep.offerDrag({.hint = 4.5, .unlock = 4.6}, intoPan);
}

// Called for each touch move. The spoon follows the finger but is held inside kStirArea, so it
// stays in the pan when the finger strays out.
void Soup::stir() {
  mixerSpoon->setPosition(keptWithin(kStirArea, kitchen.touchPoint));
  if (!mixerSpoon->overlaps(panSoup)) return;
  const auto [first, second, third] = soupIngredients;
  // While blend returns false, the next move simply tries again. Once it returns true, offerSwitch
  // below replaces the moved handler, so the ending runs once.
  if (!blend(panSoup, {waterBottle.inPan, oilBottle.inPan, first, second, third})) return;

  kitchen.setParticlesPos(kPanSparkle);
  mixerSpoon->run(delay(0.3), moveTo(kMixerRest, 1), delay(0.5), sendOff({-500, kMixerRest.y}));
  offerSwitch({.hint = 2.2, .unlock = 2.4}, [this] { switchOff(); });
}

}  // namespace game::cooking
