/*
 * Lets the child choose the boy or the girl, stores the choice in `CHARNO` and then starts the
 * activity.
 */
#include "game/shell/selection_screen.h"

#include "game/level_route.h"

namespace game {

selection_screen::selection_screen() {
  createSprite(this, "Selection_screen_bg.png", kScreenCentre);
  boyCard = addCard("boy.png", {370, 746});
  girlCard = addCard("girl.png", {428, 244});
  addFrameButtons({kButtonsTopLeft.levelButton, kButtonsTopLeft.moreGamesButton});
}

Sprite* selection_screen::addCard(const std::string& picture, Point at) {
  createSprite(this, "Selection_screen_bg_button.png", at)->run(forever(rotateBy(360, 3)));
  return createSprite(this, picture, at);
}

void selection_screen::touchBegan() {
  // The frame has already answered this button; returning keeps the same touch from choosing a
  // card too.
  if (touched(moreGamesButton)) return;
  if (touchedAt(boyCard, kAvailable)) choose(boyCard, kBoy);
  if (touchedAt(girlCard, kAvailable)) choose(girlCard, kGirl);
}

void selection_screen::choose(Sprite* card, int child) {
  // Takes the card out of the `kAvailable` state, so tapping it again during the 0.1 second wait
  // does not schedule a second change.
  card->setOpacity(kUsed);
  CHARNO = child;
  after(0.1, &selection_screen::ReplaceScene);
}

void selection_screen::ReplaceScene() {
  startChosenBabyActivity();
}

}  // namespace game
