/*
 * Runs the pop-up that pauses the game and asks whether to leave. `openOver` pauses the sounds and
 * the stage and adds the layer, and the yes and no handlers each undo that and clear `open_check`.
 * The more-games handler leaves everything paused and the pop-up open.
 */
#include "game/shell/exit_pop_up.h"

#include <limits>

#include "engine/button.h"
#include "game/shell/level_screen.h"
#include "game/shell/quorvane_ads.h"

namespace game {
namespace {

void resumeSounds() {
  audio().resumeAllEffects();
  audio().resumeMusic();
}

}  // namespace

void Exit_PopUp_Ad_View::openOver(Node* scene) {
  // Keys can ask for the pop-up again while it is open; this keeps a second layer from being
  // stacked on the first.
  if (open_check) return;
  audio().pauseAllEffects();
  audio().pauseMusic();
  stage().pause();
  scene->add<Exit_PopUp_Ad_View>({}, {.z = 100});
}

Exit_PopUp_Ad_View::Exit_PopUp_Ad_View() {
  open_check = true;
  QuorvaneAds::swapToRectangleBanner();
  add<Button>(kScreenCentre, {}, "exit_popup_tranperent_bg.png");  // keeps touches from the scene below
  createSprite(this, "exit_popup_panel.png", {383, 233});
  addButton("exit_popup_yes_button.png", 132, &Exit_PopUp_Ad_View::Yes_touchEvent);
  addButton("exit_popup_no_button.png", 636, &Exit_PopUp_Ad_View::No_touchEvent);
  addButton("exit_popup_more_game_button.png", 387, &Exit_PopUp_Ad_View::More_touchEvent);
  // The shop lifts its bag and its wishes over every z order, and the bag would cover the no button.
  for (const auto& child : children()) child->setGlobalOrder(std::numeric_limits<unsigned>::max());
}

void Exit_PopUp_Ad_View::addButton(const std::string& picture, double x, void (Exit_PopUp_Ad_View::*pressed)()) {
  add<Button>({x, 80}, {}, picture, [this, pressed](TouchPhase phase) {
    if (phase == TouchPhase::Began) (this->*pressed)();
  });
}

void Exit_PopUp_Ad_View::Yes_touchEvent() {
  open_check = false;
  // Stopping the effects before `resumeSounds` leaves only the music to come back, so sounds of
  // the abandoned activity do not carry over to the map.
  audio().stopAllEffects();
  stage().resume();
  QuorvaneAds::showBannerAdsTop();
  QuorvaneAds::hideRectangleBanner();
  resumeSounds();
  stage().replaceScene(level_screen::createScene());
}

void Exit_PopUp_Ad_View::No_touchEvent() {
  open_check = false;
  resumeSounds();
  stage().resume();
  QuorvaneAds::swapToTopBanner();
  // The layer stays a child of the scene and only its nodes are moved away; the next opening adds
  // a new layer.
  for (const auto& child : children()) child->setPosition(PARKED_POS);
}

void Exit_PopUp_Ad_View::More_touchEvent() {
  QuorvaneAds::showMoreApps();
}

}  // namespace game
