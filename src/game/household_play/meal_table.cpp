/*
 * Lays the dining table and moves food from the plates to the mouth of the child it belongs to.
 * Two constant tables drive it: kServings gives each draggable thing its course, child and place,
 * and kWishes fills the thinking bubbles. The constructor turns them into sprites that stay hidden
 * until showWishes() and serve() bring out a course. During a drag, pick() names the thing under
 * the finger, carry() moves it and feeds it on reaching the mouth, and returnHome() puts it back.
 * The scene supplies the touch point and is told of each bite.
 */
#include "game/household_play/meal_table.h"

#include <algorithm>

#include "engine/skeleton.h"
#include "game/household_play/eatting_view.h"

namespace game {
namespace {

using enum MealDrag;
using enum MealStage;

struct Serving {
  MealDrag drag;
  MealStage course;
  int child;
  const char* picture;
  Point home;
  int z = 0;
};

// Dish3 has three rows for each child, so that course takes six bites where the others take two.
constexpr Serving kServings[] = {
    {BoyDish1, Dish1, kBoy, "EattingView_Item1.png", {196, 266}},
    {GirlDish1, Dish1, kGirl, "EattingView_Item2.png", {566, 268}},
    {BoyDish2, Dish2, kBoy, "EattingView_Item3.png", {200, 220}},
    {GirlDish2, Dish2, kGirl, "EattingView_Item4.png", {574, 222}},
    {BoyDish3, Dish3, kBoy, "EattingView_Item5.png", {156, 206}},
    {BoyPieceA, Dish3, kBoy, "EattingView_Item5_2.png", {244, 212}},
    {BoyPieceB, Dish3, kBoy, "EattingView_Item5_1.png", {210, 190}},
    {GirlDish3, Dish3, kGirl, "EattingView_Item6.png", {576, 190}, 1},
    {GirlPieceA, Dish3, kGirl, "EattingView_Item6_1.png", {512, 212}},
    {GirlPieceB, Dish3, kGirl, "EattingView_Item6_2.png", {606, 216}},
    {BoyGlass, Juice, kBoy, "EattingView_GlassAnim1.png", {186, 260}},
    {GirlGlass, Juice, kGirl, "EattingView_GlassAnim1.png", {558, 256}},
    {BoyPancake, Pancake, kBoy, "EattingView_Item8.png", {200, 216}},
    {GirlPancake, Pancake, kGirl, "EattingView_Item8.png", {570, 212}},
};

struct WishPicture {
  MealStage course;
  int child;
  const char* picture;
  // Measured in the bubble's own space, since the picture is its child and grows and shrinks with
  // it.
  Point inBubble;
  double scale;
};

constexpr WishPicture kWishes[] = {
    {Dish1, kBoy, "EattingView_Item1.png", {94, 64}, 0.45},
    {Dish1, kGirl, "EattingView_Item2.png", {94, 64}, 0.45},
    {Dish2, kBoy, "EattingView_Item3.png", {102, 56}, 0.45},
    {Dish2, kGirl, "EattingView_Item4.png", {102, 56}, 0.45},
    {Dish3, kBoy, "EattingView_Item5.png", {72, 46}, 0.65},
    {Dish3, kBoy, "EattingView_Item5_2.png", {132, 70}, 0.5},
    {Dish3, kBoy, "EattingView_Item5_1.png", {120, 40}, 0.5},
    {Dish3, kGirl, "EattingView_Item6.png", {104, 40}, 0.65},
    {Dish3, kGirl, "EattingView_Item6_2.png", {132, 70}, 0.5},
    {Dish3, kGirl, "EattingView_Item6_1.png", {74, 62}, 0.5},
    {Juice, kBoy, "EattingView_Item7.png", {110, 56}, 0.35},
    {Juice, kGirl, "EattingView_Item7.png", {110, 56}, 0.35},
    {Pancake, kBoy, "EattingView_Item8.png", {106, 58}, 0.65},
    {Pancake, kGirl, "EattingView_Item8.png", {106, 58}, 0.65},
};

}  // namespace

// buildRoom() must come first, because buildFood() hangs the wish pictures on the bubbles it
// creates. The mouths can follow the food, since a Food keeps only a pointer to its diner.
MealTable::MealTable(EattingView& meal) : scene(meal) {
  buildRoom();
  buildFood();
  buildMouth(boy, {196, 528});
  buildMouth(girl, {588, 534});
}

void MealTable::buildRoom() {
  createSprite(&scene, "EattingView_BG.png", kScreenCentre);
  createSprite(&scene, "EattingView_Chair1.png", {194, 432});
  createSprite(&scene, "EattingView_Chair2.png", {576, 432});
  scene.add<Skeleton>({584, 164}, {}, "Mgirl", 0.2)->setAnimation("normal", Play::Loop);
  scene.add<Skeleton>({192, 164}, {}, "Mboy", 0.2)->setAnimation("normal", Play::Loop);
  createSprite(&scene, "EattingView_Table.png", {384, 180});
  boy.bubble = createSprite(&scene, "EattingView_ThinkingPopup.png", {388, 770}, {.scale = 0});
  girl.bubble = createSprite(&scene, "EattingView_ThinkingPopup.png", {660, 822}, {.scale = 0});
  createSprite(&scene, "EattingView_Plate.png", {204, 168});
  createSprite(&scene, "EattingView_Plate.png", {578, 166});
}

void MealTable::buildFood() {
  for (const auto& [course, child, picture, inBubble, scale] : kWishes) {
    Sprite* bubble = (child == kBoy ? boy : girl).bubble;
    wishes.push_back({course, createSprite(bubble, picture, inBubble, {.scale = scale, .visible = false})});
  }
  for (const auto& [drag, course, child, picture, home, z] : kServings) {
    food[drag] = {course, child == kBoy ? &boy : &girl, home,
                  createSprite(&scene, picture, home, {.z = z, .scale = 0})};
  }
}

void MealTable::buildMouth(Diner& diner, Point at) {
  diner.mouth = createMarker(&scene, at);
  diner.biteBurst = scene.add<ParticleEffect>(at, {.z = 10}, "eating 2_sandwitch.plist", 0.5);
  diner.biteBurst->stop();
}

bool MealTable::holds(MealDrag drag) {
  return std::ranges::count(kServings, drag, &Serving::drag) > 0;
}

// Counts table rows, so it needs no MealTable: 6 for Dish3, 2 for Juice, 0 for None.
int MealTable::servingsOf(MealStage course) {
  return int(std::ranges::count(kServings, course, &Serving::course));
}

void MealTable::showWishes(MealStage course) {
  // The bubbles wait 0.6 s, grow for 0.3, stay for 2 and shrink for 0.2, which is 3.1 s in all.
  // The pictures are switched at once, ahead of the growth.
  for (Sprite* bubble : {boy.bubble, girl.bubble}) bubble->run(delay(0.6), scaleTo(1, 0.3), delay(2), scaleTo(0, 0.2));
  for (const Wish& wish : wishes) wish.sprite->setVisible(wish.course == course);
}

void MealTable::serve(MealStage course, double wait) {
  for (const auto& [drag, dish] : food) {
    if (dish.course == course) dish.sprite->run(delay(wait), scaleTo(1, 0.2));
  }
  // The dishes take 0.2 s to grow, so the hint comes when they are at full size. Later courses get
  // no hint from here.
  if (course == Dish1) scene.run(delay(wait + 0.2), scene.showHint(MealHint::Feed));
}

// A std::map goes through its keys in order, which here is the order of the enum: BoyDish3 wins
// over BoyPieceA where they overlap. Eaten food no longer matches, as carry() has set it to kUsed.
std::optional<MealDrag> MealTable::pick() const {
  for (const auto& [drag, dish] : food) {
    if (scene.touchedAt(dish.sprite, kAvailable)) return drag;
  }
  return std::nullopt;
}

void MealTable::carry(MealDrag drag) {
  const auto& [course, diner, home, sprite] = food.at(drag);
  sprite->setPosition(scene.touchPoint + EattingView::dragLift);
  sprite->setZ(5);
  // Only the owner's mouth counts; the boy's dish can pass over the girl's mouth without being
  // eaten.
  if (!sprite->overlaps(diner->mouth)) return;

  scene.land();
  sprite->setOpacity(kUsed);
  scene.stepPraise(diner->mouth->position(), 0.5);
  if (course == Juice) {
    drink(sprite, *diner);
  } else {
    eat(sprite, *diner);
  }
  scene.countBite();
}

void MealTable::eat(Sprite* dish, const Diner& diner) {
  dish->setPosition(diner.mouth->position());
  dish->run(scaleTo(0, 0.7));
  diner.biteBurst->restart();
  audio().play("eat.mp3");
}

void MealTable::drink(Sprite* glass, const Diner& diner) {
  glass->setPosition(diner.drinkingPoint);
  audio().play("drink.mp3");
  // The empty glass leaves far to the side: the boy's ends at x = 264 - 900 = -636, the girl's at
  // 656 + 1500 = 2156.
  glass->run(delay(0.3),
             animate({"EattingView_GlassAnim2.png", "EattingView_GlassAnim3.png", "EattingView_GlassAnim4.png"}, 0.4),
             delay(0.5), moveBy(diner.glassExit, 0.6));
}

void MealTable::returnHome(MealDrag drag) {
  const Food& dish = food.at(drag);
  dish.sprite->setPosition(dish.home);
  dish.sprite->setZ(0);
  if (drag == BoyDish1) scene.ShowHint(MealHint::Feed);
}

}  // namespace game
