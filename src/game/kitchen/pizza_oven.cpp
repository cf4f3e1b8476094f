/*
 * Runs the baking and feeding of the pizza as a chain of callbacks: a method starts its animations
 * and hands pizzaStep the next tap or drag, whose completion calls the next method. The chain
 * begins at arrive and passes through door, pizza and switch, with a repeating countdown in the
 * middle that waits for no touch. It ends in a loop between offerSlices and eatSlice, which leaves
 * through the eaten callback. Delays within one method count from the same moment, so hint and
 * unlock times have to be changed together with the animations they wait for.
 */
#include "game/kitchen/pizza_oven.h"

#include <array>
#include <utility>

namespace game::cooking {
namespace {

struct Slice {
  Point rest;
  int z;
};

constexpr std::array<Slice, 4> kSlices{
    {{{386.4, 237.07}, 4}, {{296.4, 198.31}, 4}, {{468, 197.41}, 4}, {{382.8, 156.85}, 6}}};
constexpr Point kOvenPark{-1500, 0};
constexpr Point kDoor{195.6, 251.49};
constexpr Point kInOven{187.2, 250.59};
constexpr Point kPizzaRest{584.4, 194.7};
constexpr Point kDishRest{382.8, 194.7};
constexpr Point kDishAway{1500, 194.7};
constexpr Hint kSliceHint{{327.6, 195.61}, {93.6, 649.92}};

}  // namespace

PizzaOven::PizzaOven(Kitchen& scene, Callback whenEaten) : kitchen(scene), eaten(std::move(whenEaten)) {
  ovenLayer = kitchen.add<Layer>(kOvenPark, {.z = kOnTable});
  createSprite(ovenLayer, "microwave.png", {219.6, 261.41});
  ovenDoorClosed = createSprite(ovenLayer, "close_door.png", kDoor);
  ovenDoorOpen = createSprite(ovenLayer, "open_door.png", {194.4, 113.58}, {.visible = false});
  ovenSwitch = createSprite(ovenLayer, "on_button.png", {338.4, 254.2});
  ovenLight = createSprite(ovenLayer, "oven_green_light.png", {340.8, 210.03}, {.visible = false});
  ovenLabel =
      ovenLayer->add<Label>({334.8, 305.58}, {.visible = false}, std::to_string(ovenCountdown), "arial.ttf", 50);
  // Shares kDoor with the closed door inside ovenLayer, so the two coincide only once the layer
  // has come to {0, 0}. Its z of 10 puts it above the pizza, which is raised to 5 when it is
  // picked up.
  ovenDoorCover = kitchen.addProp("close_door.png", kDoor, {.z = 10, .visible = false});
  pizzaOnDish = kitchen.addProp("pizza_with_dish.png", kPizzaRest + Point{1515, 0}, {.z = kOnTable, .scale = 0.8});
  pizzaDish = kitchen.addProp("pizza_Dish.png", kDishRest + kOffRight);
  // Numbers start at 1, so kSlices[0] gets pizza_slice_1.png. The rest point is kept as the
  // slice's home, to which it flies if it is let go short of the mouth.
  for (int number = 1; const auto& [rest, z] : kSlices) {
    pizzaSlices.push_back(
        {kitchen.addProp(numbered("pizza_slice_%d.png", number++), rest + kOffRight, {.z = z}), rest});
  }
}

// The door passed in has to be the picture that shows at that moment, since setDoor swaps the open
// and the closed one.
void PizzaOven::offerDoor(Timing timing, const Node* door, Hint poke, void (PizzaOven::*tapped)()) {
  pizzaStep.offerTap(timing, {door, "ovenopen.mp3", poke, std::bind_front(tapped, this)});
}

void PizzaOven::offerSwitch(Timing timing, void (PizzaOven::*tapped)()) {
  pizzaStep.offerTap(timing, {ovenSwitch, "beep.mp3", {{278.4, 239.77}, {268, 239.77}}, std::bind_front(tapped, this)});
}

void PizzaOven::setDoor(bool open) {
  ovenDoorOpen->setVisible(open);
  ovenDoorClosed->setVisible(!open);
  ovenDoorCover->setVisible(!open);
}

void PizzaOven::setOven(bool on) {
  ovenSwitch->setRotation(on ? 50 : 0);
  ovenLight->setVisible(on);
}

void PizzaOven::arrive() {
  ovenLayer->run(delay(2.5), bringIn({0, 0}));
  pizzaOnDish->run(delay(2.5), slideTo(kPizzaRest));
  offerDoor({.hint = 3.5, .unlock = 3.6}, ovenDoorClosed, {{55.2, 233.46}, {45, 233.46}}, &PizzaOven::openEmptyOven);
}

void PizzaOven::openEmptyOven() {
  setDoor(true);
  kitchen.praiseAfter(0.1);
  // Picking the pizza up locks touches. The door offer in putPizzaIn lifts that lock after a drop,
  // and returnHome does so if the pizza is let go too early.
  const DragStep intoOven{.carried = {{pizzaOnDish, kPizzaRest}},
                          .hitPoints = {{114, 239.77}, {246, 237.07}},
                          .hint = Hint{{523.2, 187.49}, {133.2, 227.16}},
                          .taken = [this] { pizzaOnDish->setZ(5); },
                          .dropped = [this] { putPizzaIn(); }};
  pizzaStep.offerDrag({.hint = 0.2, .unlock = 0.4}, intoOven);
}

void PizzaOven::putPizzaIn() {
  audio().play("panel_come.mp3");
  // The wait of 0.2 s and the travel of 1 s end at 1.2 s, when the sparkle and the door hint are
  // due. An earlier unlock would let the door shut on a pizza that is still outside.
  pizzaOnDish->run(delay(0.2), together(scaleTo(0.45, 1), moveTo(kInOven, 1)));
  kitchen.sparkleAfter(1.2, kInOven);
  offerDoor({.hint = 1.2, .unlock = 1.3}, ovenDoorOpen, {{56.4, 96.45}, {44.4, 96.45}}, &PizzaOven::shutDoor);
}

void PizzaOven::shutDoor() {
  setDoor(false);
  offerSwitch({.hint = 0.2, .unlock = 0.4}, &PizzaOven::switchOn);
}

void PizzaOven::switchOn() {
  setOven(true);
  ovenLabel->show();
  kitchen.every(0.5, this, &PizzaOven::oven_label_count);
}

// The label starts at 10 and ten calls take it down to 0; the eleventh stops the timer and offers
// the switch. Without the cancel, later calls would go on offering it.
void PizzaOven::oven_label_count() {
  if (ovenCountdown > 0) {
    audio().play("beep.mp3");
    ovenLabel->setText(std::to_string(--ovenCountdown));
    return;
  }
  kitchen.cancel(this, &PizzaOven::oven_label_count);
  audio().play("ovenend.mp3");
  kitchen.setParticlesPos(kInOven);
  offerSwitch({.hint = 0.5, .unlock = 0.6}, &PizzaOven::switchOff);
}

void PizzaOven::switchOff() {
  setOven(false);
  offerDoor({.hint = 0.3, .unlock = 0.5}, ovenDoorClosed, {{57.6, 225.35}, {47, 225.35}}, &PizzaOven::openHotOven);
}

void PizzaOven::openHotOven() {
  setDoor(true);
  kitchen.praiseAfter(0.1);
  pizzaStep.offerTap({.hint = 0.3, .unlock = 0.5},
                     {pizzaOnDish, "panel_come.mp3", {{122.4, 238.87}, {111, 238.87}}, [this] { takePizzaOut(); }});
}

// The whole pizza is gone after 1 + 0.5 + 0.5 = 2 s, before the empty dish and the slices slide in
// at 2.5 s, so the two versions are not seen together.
void PizzaOven::takePizzaOut() {
  pizzaOnDish->run(together(moveTo(kPizzaRest, 1), scaleTo(1, 1)), delay(0.5), moveTo(kDishAway, 0.5));
  kitchen.praiseAfter(0.8);
  ovenLayer->run(delay(1.5), flyTo(kOvenPark));
  pizzaDish->run(delay(2.5), sound("Change_Sound.mp3"), slideTo(kDishRest));
  for (const Carried& slice : pizzaSlices) slice.node->run(delay(2.5), slideTo(slice.home));
  // offerAnyOf neither shows a hint nor unlocks touches, so both are scheduled here. The slices
  // are offered at once, but the lock from the last tap holds until 3.6 s.
  kitchen.dragHintAfter(3.5, kSliceHint.from, kSliceHint.to);
  kitchen.unlockAfter(3.6);
  offerSlices();
}

void PizzaOven::offerSlices() {
  std::vector<DragStep> toMouth;
  for (const Carried& slice : pizzaSlices) {
    // Touches stay open while a slice is carried, because neither offerAnyOf nor eatSlice
    // schedules an unlock that would end a lock taken at pickup. After the first bite the hint is
    // empty, so a slice that is let go brings no hand back.
    toMouth.push_back({.carried = {slice},
                       .hitPoints = {{136.8, 665.24}, {172.8, 664.34}},
                       .hint = slicesEaten == 0 ? std::optional(kSliceHint) : std::nullopt,
                       .locksTouch = false,
                       .dropped = [this, slice] { eatSlice(slice.node); }});
  }
  pizzaStep.offerAnyOf(std::move(toMouth));
}

void PizzaOven::eatSlice(Node* slice) {
  slice->run(shrinkInto({160.8, 665.32}, 1));
  kitchen.loopSound("eating_short.mp3", 0, 0.8);
  kitchen.praiseAfter(1);
  // The drop has already withdrawn the offers, so nothing can be picked up until 1.2 s have
  // passed, just after the 1 s shrink. Counts 1 to 3 go round again, and the fourth goes on to
  // eaten.
  if (++slicesEaten < pizzaSlices.size()) return kitchen.run(delay(1.2), [this] { offerSlices(); });

  pizzaDish->run(delay(1), sound("Change_Sound.mp3"), sendOff(kDishAway));
  eaten();
}

}  // namespace game::cooking
