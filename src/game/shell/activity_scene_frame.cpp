/*
 * Places the buttons that surround an activity and answers touches on them. The next button is
 * created hidden for the scene to reveal later; pressing it writes `followingLevel` into
 * `LEVELNO`, which the loading screen reads to decide what to start.
 */
#include "game/shell/activity_scene_frame.h"

#include "game/shell/exit_pop_up.h"
#include "game/shell/loading_screen.h"
#include "game/shell/quorvane_ads.h"

namespace game {

ActivitySceneFrame::ActivitySceneFrame(int nextLevel) : followingLevel(nextLevel) {
  fitUnderTopBanner();
}

void ActivitySceneFrame::addFrameButtons(const FrameLayout& layout) {
  constexpr Look kButton{.z = 50, .scale = 0.7};
  levelButton = createSprite(this, "level_button_.png", layout.levelButton, kButton);
  moreGamesButton = createSprite(this, "more_games_button.png", layout.moreGamesButton, kButton);
  if (!layout.nextButton) return;
  nextButton = createSprite(this, "next_button_.png", *layout.nextButton, kButton);
  nextButton->hide();
}

void ActivitySceneFrame::openExitPopUp() {
  Exit_PopUp_Ad_View::openOver(this);
}

void ActivitySceneFrame::touchFrameButtons() {
  if (touched(levelButton)) {
    audio().play("button_touch.mp3");
    openExitPopUp();
  }
  // Opacity serves as a one-press latch: setting `kUsed` (254) makes this test for 255 fail, so a
  // second tap cannot replace the scene again. The pointer stays null when the layout has no next
  // button.
  if (nextButton && nextButton->visible() && touchedAt(nextButton, kAvailable)) {
    audio().play("button_touch.mp3");
    LEVELNO = followingLevel;
    stage().replaceScene(loading_screen::createScene());
    nextButton->setOpacity(kUsed);
  }
  if (touched(moreGamesButton)) {
    audio().play("button_touch.mp3");
    QuorvaneAds::showMoreApps();
  }
}

}  // namespace game
