/*
 * Builds one scene for each stage of the birth and hands its touches to that stage's script. The
 * stage number travels between scenes in RSCENENO, which createScene() reads and changeStage()
 * writes.
 */
#include "game/birth_care/born_view.h"

#include "game/birth_care/born_home.h"
#include "game/birth_care/born_hospital.h"
#include "game/birth_care/born_ride.h"

namespace game {
namespace {

/// At home the mother's thought bubble takes the top left.
constexpr FrameLayout kHomeButtons{{700, 927.4}, {700, 827.4}, kButtonsTopLeft.nextButton};

}  // namespace

Scene BornView::createScene() {
  return std::make_unique<BornView>(BirthStage(RSCENENO));
}

void BornView::changeStage(BirthStage next) {
  // Must come before createScene(), which takes the stage from here.
  RSCENENO = int(next);
  stage().replaceScene(createScene(), kSceneFade);
}

BornView::BornView(BirthStage builtAs) : ToolScene(6, "okicon.plist") {
  // Only the values 1 to 3 give a script, and the touch handlers need one.
  switch (builtAs) {
    case BirthStage::Home: script = std::make_unique<born::Home>(*this); break;
    case BirthStage::Ambulance: script = std::make_unique<born::Ride>(*this); break;
    case BirthStage::Hospital: script = std::make_unique<born::Hospital>(*this); break;
  }
  addFrameButtons(builtAs == BirthStage::Home ? kHomeButtons : kButtonsTopLeft);
  addHintHand();
}

}  // namespace game
