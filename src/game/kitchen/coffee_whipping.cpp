/*
 * Makes the cream for the coffee: water, coffee and sugar go into the bowl, and the grinder stirs
 * them together. The constructor also places the serving props, so the sprites exist before
 * arrive() starts the play. From arrive() on, each callback does its pouring and offers the next
 * thing, until offerGrinder() hands touch moves to whip(). When blend() reports the cream done,
 * finishWhipping() clears the table and passes on to offerMilk(). loopSoundId carries the motor's
 * sound across those last steps.
 */
#include <utility>

#include "game/kitchen/coffee.h"

namespace game::cooking {
namespace {

constexpr Point kBowlRest{501.6, 210.93};
constexpr Point kInBowl{486, 253.3};
constexpr Point kBowlSparkle{482.4, 260.51};
/// The jug, the bag and the jar stand here in turn.
constexpr Point kBesideBowl{184.8, 246.08};
constexpr Point kSpoonRest{130.8, 163.16};
constexpr Point kSpoonInJar{208.8, 374.08};
constexpr Point kSpoonOverBowl{544.8, 395.72};
constexpr Point kGrinderRest{166.8, 228.06};
constexpr Point kFarLeft{-1000, 0};
constexpr Box kStirArea{473, 375, 586, 413};

}  // namespace

Coffee::Coffee(Kitchen& scene, Callback whenDrunk) : kitchen(scene), drunk(std::move(whenDrunk)) {
  mixingBowl = kitchen.addProp("coffee_bowl.png", kBowlRest + kFarLeft);
  waterJug = addPourable("jug_%d.png", {192, 282.14}, "water_bowl.png", "tapparticle.plist", {474, 348.85});
  coffeeBag = addPourable("Coffee_bag_%d.png", {142.8, 256.9}, "coffee_in_bowl.png", "coffee.plist", {459.6, 340.73});
  sugarJar = kitchen.addProp("Sugar_1.png", kBesideBowl + kOffLeft);
  sugarJarOpen = kitchen.addProp("Sugar_2.png", {186, 237.97}, kHidden);
  sugarJarLid = kitchen.addProp("Sugar_closer.png", {157.2, 326.31}, kHidden);
  sugarSpoon = kitchen.addProp("spoon_Sugar_1.png", kSpoonRest + kOffLeft);
  bowlSugar = kitchen.addProp("sugar_bowl.png", {477.6, 267.72}, kEmpty);
  sugarStream = kitchen.addStream("suger.plist", {482.4, 343.44}, 0.9);
  grinder = kitchen.addProp("Grinder_1.png", kGrinderRest + kOffLeft);
  grinderRunning = kitchen.addProp("Grinder_1.png", kGrinderRest + kOffLeft, kHidden);
  // The pictures alternate from the start, while the sprite is hidden, so whip() only has to show
  // it.
  grinderRunning->run(forever(animate({"Grinder_1.png", "Grinder_2.png"}, 0.1)));
  dalgonaCream = kitchen.addProp("Dalgona_cream.png", kInBowl, kFadedOut);
  addServingThings();
}

// Everything starts unseen: standing waits off to the left, held and stream are hidden, and inBowl
// has scale 0 so that fillUp() can grow it. heldRest is kept because pour() brings the held
// picture back there.
Coffee::Pourable Coffee::addPourable(const std::string& pictures, Point heldRest, const std::string& inBowl,
                                     const std::string& stream, Point spout) {
  return {.standing = kitchen.addProp(numbered(pictures, 1), kBesideBowl + kOffLeft),
          .held = kitchen.addProp(numbered(pictures, 2), heldRest, kHidden),
          .heldRest = heldRest,
          .inBowl = kitchen.addProp(inBowl, kInBowl, kEmpty),
          .stream = kitchen.addStream(stream, spout, 0.9)};
}

// The 4 s wait matches showWish(), whose bubble takes 1 + 2 + 1 s to open, stay and close. The jug
// then slides in from 5 to 6 s, just before the unlock at 6.1.
void Coffee::arrive() {
  mixingBowl->run(delay(4), bringIn(kBowlRest));
  waterJug.standing->run(delay(5), bringIn(kBesideBowl));
  const DragStep overBowl{.thumb = waterJug.standing,
                          .carried = {{waterJug.held, waterJug.heldRest}},
                          .hitPoints = {{435.6, 403.83}, {453.6, 368.68}},
                          .hint = Hint{{103.2, 184.79}, {436.8, 237.07}},
                          .dropped = [this] { pourWater(); }};
  coffeeStep.offerDrag({.hint = 6, .unlock = 6.1}, overBowl);
}

void Coffee::pour(const Pourable& what, const std::string& pouringSound) {
  kitchen.loopSound(pouringSound, 0, 2);
  what.stream->run(showFor(2.2));
  what.inBowl->run(fillUp());
  what.held->run(delay(2.2), setDown(what.heldRest), vanish());
  what.standing->run(delay(2.7), appear(), delay(0.5), sendOff(kBesideBowl + kFarLeft, Ease::Linear));
}

void Coffee::pourWater() {
  waterJug.held->setPosition({366, 400.23});
  pour(waterJug, "pour_water.mp3");
  kitchen.praiseAfter(2.2);
  coffeeBag.standing->run(delay(4.2), bringIn(kBesideBowl));
  const DragStep overBowl{.thumb = coffeeBag.standing,
                          .carried = {{coffeeBag.held, coffeeBag.heldRest}},
                          .hitPoints = {{422.4, 375.89}, {406.8, 346.14}},
                          .hint = Hint{{58.8, 218.14}, {420, 237.07}},
                          .dropped = [this] { pourCoffee(); }};
  coffeeStep.offerDrag({.hint = 5.1, .unlock = 5.3}, overBowl);
}

void Coffee::pourCoffee() {
  tilt(coffeeBag.held, 60, {357.6, 349.75});
  pour(coffeeBag, "pour_seeds.mp3");
  kitchen.sparkleAfter(2.2, kBowlSparkle);
  sugarJar->run(delay(4.2), bringIn(kBesideBowl));
  sugarSpoon->run(delay(4.2), slideTo(kSpoonRest));
  coffeeStep.offerTap({.hint = 5.2, .unlock = 5.3},
                      {sugarJar, "brush_paint_bucket.mp3", {{78, 298.37}, {67, 298.37}}, [this] { openSugarJar(); }});
}

// The closed jar is swapped for an open jar and a separate lid, so that the lid can jump aside and
// later leave on its own.
void Coffee::openSugarJar() {
  sugarJar->hide();
  sugarJarOpen->show();
  sugarJarLid->show();
  sugarJarLid->run(jumpTo({297.6, 238.87}, 60, 0.5));
  const DragStep intoJar{.carried = {{sugarSpoon, kSpoonRest}},
                         .hitPoints = {{187.2, 387.61}, {202.8, 367.77}},
                         .hint = Hint{{46.8, 115.38}, {96, 310.08}},
                         .dropped = [this] { scoopSugar(); }};
  coffeeStep.offerDrag({.hint = 0.5, .unlock = 0.6}, intoJar);
}

void Coffee::scoopSugar() {
  sugarSpoon->setPosition(kSpoonInJar);
  // The picture changes midway, at the full 30 degree tilt. The spoon is upright again at 1 s,
  // just before the unlock at 1.1.
  sugarSpoon->run(rotateTo(-30, 0.5), showPicture("spoon_Sugar_2.png"), rotateTo(0, 0.5),
                  sound("spoon_pickup_cake.mp3"));
  kitchen.sparkleAfter(1, {144, 326.31});
  const DragStep overBowl{.carried = {{sugarSpoon, kSpoonInJar}},
                          .hitPoints = {{528, 404.73}, {534, 371.38}},
                          .hint = Hint{{117.6, 330.82}, {417.6, 248.79}},
                          .dropped = [this] { pourSugar(); }};
  coffeeStep.offerDrag({.hint = 1, .unlock = 1.1}, overBowl);
}

void Coffee::pourSugar() {
  sugarSpoon->setPosition(kSpoonOverBowl);
  kitchen.loopSound("pour_seeds.mp3", 0, 2);
  sugarStream->run(showFor(2.2));
  bowlSugar->run(fillUp());
  kitchen.sparkleAfter(2.2, kBowlSparkle);
  sugarSpoon->run(delay(2.2), showPicture("spoon_Sugar_1.png"), moveTo(kSpoonRest, 0.5), delay(0.5),
                  moveTo(kSpoonOverBowl + kFarLeft, 0.5));
  sugarJarOpen->run(delay(3.2), sendOff({-315.2, 242.48}));
  sugarJarLid->run(delay(3.2), moveBy(kFarLeft, 0.5));
  // These delays count from the same moment as those above: the grinder starts at 4.2 s, after
  // spoon, jar and lid have left at 3.7.
  offerGrinder();
}

void Coffee::offerGrinder() {
  grinder->run(delay(4.2), bringIn(kGrinderRest));
  // The loop is started and paused in one go, so loopSoundId already holds a sound that whip() can
  // resume when stirring begins.
  const auto readyMotor = [this] {
    loopSoundId = audio().loop("mixer_new.mp3");
    audio().pause(loopSoundId);
  };
  const DragStep ontoBowl{.carried = {{grinder, kGrinderRest}},
                          .hitPoints = {{531.6, 372.28}, {522, 332.62}},
                          .hint = Hint{{80.4, 186.59}, {411.6, 257.8}},
                          .taken = readyMotor,
                          .letGo = [this] { audio().stop(loopSoundId); },
                          .dropped = [this] { coffeeStep.offer({.moved = [this] { whip(); }}); }};
  coffeeStep.offerDrag({.hint = 1, .unlock = 5.3}, ontoBowl);
}

// Both grinder pictures get the same position, so swapping them shows no jump and the hidden one
// still serves for the overlap test. A move that leaves the grinder off the cream returns early
// and does not count towards the 245 that blend() needs.
void Coffee::whip() {
  for (Sprite* picture : {grinder, grinderRunning}) picture->setPosition(keptWithin(kStirArea, kitchen.touchPoint));
  if (!grinder->overlaps(dalgonaCream)) return;
  audio().resume(loopSoundId);
  grinderRunning->show();
  grinder->hide();
  if (blend(dalgonaCream, {waterJug.inBowl, coffeeBag.inBowl, bowlSugar})) finishWhipping();
}

void Coffee::finishWhipping() {
  audio().stop(loopSoundId);
  kitchen.setParticlesPos(kBowlSparkle);
  grinderRunning->hide();
  grinder->show();
  const auto raise = [this] { grinder->setZ(5); };
  grinder->run(delay(0.5), raise, moveBy({0, 100}, 0.5), moveTo(kGrinderRest, 0.5), delay(0.5),
               sound("tool_fly_back.mp3"), slideTo(kGrinderRest + kOffLeft));
  // Starts when the grinder is back at its rest, after four parts of 0.5 s. The ingredients stay
  // behind unseen, since blend() has set their opacity to 0; pourMilk() later fetches bowl and
  // cream back.
  for (Sprite* part : {mixingBowl, dalgonaCream}) part->run(delay(2), moveBy(kOffRight, 0.5));
  offerMilk();
}

}  // namespace game::cooking
