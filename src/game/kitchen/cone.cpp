/*
 * Lets the child dress an ice-cream cone and feed it to the mother. Both boards share one path:
 * open() brings up a tray, touchBoard() passes taps to the board's choose method, and close()
 * returns to the buttons. The second close() leads to cone_complete(), which shrinks the cone and
 * offers the drag to the mouth, and eat() then calls eaten. The phases take turns on coneStep,
 * with touchLock covering the animations between boards.
 */
#include "game/kitchen/cone.h"

#include <utility>

namespace game::cooking {
namespace {

constexpr Point kConeRest{381.6, 301.97};
constexpr Point kCreamRest{375.6, 540.92};
constexpr Point kSmallConeRest{363.6, 254.2};
constexpr Point kSmallCreamRest{364.8, 331.72};
constexpr Point kBoardRest{394.8, 102.76};
constexpr std::array kChoiceXs{114., 247.2, 380.4, 519.6, 654.};
constexpr int kPicturesPerTopping = 5;
constexpr int kDimmed = 180;

}  // namespace

Cone::Cone(Kitchen& scene, Callback whenEaten) : kitchen(scene), eaten(std::move(whenEaten)) {
  constexpr Look kLarge{.z = kOnTable, .scale = 0.6};
  coneSprite = kitchen.addProp("Cone.png", kConeRest + kFarRight, kLarge);
  // Cream and toppings are children of one node, so they slide, shrink and are carried as one
  // piece. The toppings are created after the cream and lie on top of it.
  coneDecorations = kitchen.add<Node>(kCreamRest + kFarRight, kLarge);
  coneCream = createSprite(coneDecorations, "cream_1.png", {});
  for (Topping& topping : toppings) {
    topping.sprite = createSprite(coneDecorations, numbered(topping.pictures, 1), {}, {.visible = false});
  }
  boardButtons = kitchen.add<Node>(kOffBelow, {.z = kOnTable});
  Sprite* creamButton = createSprite(boardButtons, "button_1.png", {280.8, 103.66});
  Sprite* toppingButton = createSprite(boardButtons, "button_2.png", {465.6, 103.66});
  // Added before addBoard() creates the trays, so the shared panel is drawn behind the choices.
  choiceBoard = kitchen.addProp("Panal.png", kBoardRest + kOffBelow);
  boards = {addBoard(creamButton, "cream_panel_%d.png", &Cone::chooseCream),
            addBoard(toppingButton, "topping_%d.png", &Cone::chooseTopping)};
}

Cone::Board Cone::addBoard(Sprite* button, const std::string& choicePictures, void (Cone::*choose)(int)) {
  Board board{.button = button, .tray = kitchen.add<Node>(kOffBelow, {.z = kOnTable}), .choose = choose};
  for (int choice = 0; choice < kChoices; ++choice) {
    board.choices[choice] = createSprite(board.tray, numbered(choicePictures, choice + 1), {kChoiceXs[choice], 91.94});
  }
  board.doneButton = createSprite(board.tray, "Done.png", {723.6, 170.37}, {.visible = false});
  return board;
}

void Cone::arrive() {
  coneSprite->run(delay(4), bringIn(kConeRest));
  coneDecorations->run(delay(4), slideTo(kCreamRest));
  boardButtons->run(delay(5), slideTo({0, 0}));
  kitchen.unlockAfter(6.1);
  offerBoards();
}

void Cone::offerBoards() {
  coneStep.offer({.began = [this] {
    for (const Board& board : boards) {
      if (kitchen.touchedAt(board.button, kAvailable)) return open(board);
    }
  }});
}

void Cone::open(const Board& board) {
  kitchen.touchLock = true;
  boardButtons->run(delay(0.2), sound("tool_fly_back.mp3"), slideTo({0, -400}));
  board.button->run(delay(1.2), fadeTo(kDimmed, 0));
  choiceBoard->run(delay(1.5), bringIn(kBoardRest));
  board.tray->run(delay(1.5), slideTo({0, 0}));
  kitchen.unlockAfter(2.6);
  // The handler outlives this call, so board must be an element of the member array boards, as
  // offerBoards() passes it; a reference to a local would dangle.
  coneStep.offer({.began = [this, &board] { touchBoard(board); }});
}

// Done works only once a choice has made it visible. A choice sets justChosen, which ends the loop
// and blocks further choices for 0.5 s but not Done; after a cream, the lock from chooseCream()
// holds off both for 0.6 s.
void Cone::touchBoard(const Board& board) {
  if (board.doneButton->visible() && kitchen.touched(board.doneButton)) return close(board);
  for (int choice = 0; choice < kChoices && !justChosen; ++choice) {
    if (!kitchen.touched(board.choices[choice])) continue;
    (this->*board.choose)(choice);
    board.doneButton->show();
    kitchen.burst("Back_Level_Button.plist", kCreamRest, {.z = 10}, 0.5);
    audio().play("coloring_selected.mp3");
    kitchen.praiseAfter(0.1);
    justChosen = true;
    kitchen.run(delay(0.5), [this] { justChosen = false; });
  }
}

void Cone::chooseCream(int choice) {
  coneCream->setPicture(numbered("cream_%d.png", choice + 1));
  kitchen.touchLock = true;
  kitchen.unlockAfter(0.6);
}

void Cone::chooseTopping(int choice) {
  Topping& topping = toppings[choice];
  // Goes round the pictures 1 to 5: the first tap turns 0 into 1, a later one 4 into 5, and the
  // next turns 5 back into 1.
  topping.number = topping.number % kPicturesPerTopping + 1;
  topping.sprite->setPicture(numbered(topping.pictures, topping.number));
  topping.sprite->show();
}

void Cone::close(const Board& board) {
  kitchen.touchLock = true;
  board.doneButton->hide();
  choiceBoard->run(delay(0.2), sendOff(kBoardRest + kOffBelow));
  board.tray->run(delay(0.2), flyTo(kOffBelow));
  // The second closing skips the buttons' return and leaves touches locked until the drag in
  // cone_complete() sets its own unlock. Panel and tray are gone at 0.7 s, before the 0.8.
  if (++coneDoneTaps == boards.size()) return kitchen.after(0.8, this, &Cone::cone_complete);

  boardButtons->run(delay(1), bringIn({0, 0}));
  kitchen.unlockAfter(2.1);
  offerBoards();
}

void Cone::cone_complete() {
  // The small rests keep the cream on the cone: the gap between the parts falls from about 239 to
  // 78, roughly a third, as the scale goes from 0.6 to 0.2.
  const auto shrinkTo = [](Point rest) { return together(scaleTo(0.2, 1), moveTo(rest, 1)); };
  coneSprite->run(delay(0.5), sound("panel_come.mp3"), shrinkTo(kSmallConeRest));
  coneDecorations->run(delay(0.5), shrinkTo(kSmallCreamRest));
  const DragStep toMouth{.carried = {{coneSprite, kSmallConeRest}, {coneDecorations, kSmallCreamRest, {0, 70}}},
                         .hitPoints = {{159.6, 639.1}},
                         .hint = Hint{{315.6, 246.08}, {94.8, 649.01}},
                         .dropped = [this] { eat(); }};
  coneStep.offerDrag({.hint = 1.6, .unlock = 1.7}, toMouth);
}

void Cone::eat() {
  coneSprite->setPosition({157.2, 535.44});
  coneDecorations->setPosition({157.2, 617.46});
  kitchen.eatSweet({coneSprite, coneDecorations});
  eaten();
}

}  // namespace game::cooking
