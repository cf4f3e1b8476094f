/*
 * Plays the level as a chain: each entry method shows a wish and starts its dish, and the
 * callbacks given to the dishes in the header schedule what follows.
 */
#include "game/kitchen/eating_view.h"

namespace game {

eating_view::eating_view() {
  addFrameButtons(kButtonsTopLeft);
  addHintHand();
  after(1, &eating_view::soup_come);
}

void eating_view::soup_come() {
  showWish(soupBubble);
  soup.arrive();
}

void eating_view::pizza_come() {
  showWish(pizzaBubble);
  toppings.arrive();
}

void eating_view::coffee_come() {
  showWish(coffeeBubble);
  coffee.arrive();
}

void eating_view::cone_come() {
  showWish(coneBubble);
  cone.arrive();
}

void eating_view::chocolate_come() {
  showWish(chocolateBubble);
  chocolate.arrive();
}

}  // namespace game
