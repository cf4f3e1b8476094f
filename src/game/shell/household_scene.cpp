/*
 * Connects a household scene to its `Hand_Indication` layer and adds a hit test by box centres.
 * `addFrame` must come before `sceneFinale`, which shows the next button made there.
 */
#include "game/shell/household_scene.h"

#include <cmath>

namespace game {

HouseholdScene::HouseholdScene(Hand_Indication*& sceneHint, int nextLevel)
    : ActivitySceneFrame(nextLevel), hint(sceneHint) {
  hint = add<Hand_Indication>({}, {.z = 50});
}

void HouseholdScene::addFrame() {
  addFrameButtons(kButtonsTopRight);
  input().setEnabled(true);
}

void HouseholdScene::stepPraise(Point at, double wait) {
  hint->Particle(at, wait, false);
  hint->appriciation();
}

void HouseholdScene::sceneFinale(double wait) {
  hint->Particle(kScreenCentre, wait, true);
  nextButton->show();
  nextButton->run(pulse(0.65, 0.7, 0.2));
}

void HouseholdScene::onKeyReleased(int code) {
  if (code == kBackKey) openExitPopUp();
}

bool centreSquareHit(const Box& one, const Box& other) {
  const Point apart = one.centre() - other.centre();
  // Box sizes play no part: centres at (300, 400) and (350, 360) are 50 and 40 apart and count as
  // a hit.
  return std::abs(apart.x) <= 50 && std::abs(apart.y) <= 50;
}

}  // namespace game
