/*
 * Chooses the scene for a level number and puts it on the stage with a fade. Levels 6 and 8 go to
 * the baby selection first and leave the activity in LEVEL, which startChosenBabyActivity reads
 * afterwards.
 */
#include "game/level_route.h"

#include <array>

#include "game/birth_care/bath_view.h"
#include "game/birth_care/born_view.h"
#include "game/birth_care/care_view.h"
#include "game/household_play/cloth_clean_view.h"
#include "game/household_play/eatting_view.h"
#include "game/household_play/playing_view.h"
#include "game/household_play/room_decoration_view.h"
#include "game/kitchen/eating_view.h"
#include "game/shell/quorvane_ads.h"
#include "game/shell/selection_screen.h"
#include "game/spa_shop/earning_view.h"
#include "game/spa_shop/spa_view.h"

namespace game {
namespace {

// As a template, it gives each activity a plain function that fits the table below.
template <int activity>
Scene chooseBabyFor() {
  LEVEL = activity;
  return selection_screen::createScene();
}

constexpr std::array<Scene (*)(), 10> LevelRoute{
    eating_view::createScene,         // 1
    SpaView::createScene,             // 2
    earning_view::createScene,        // 3
    ClothCleanView::createScene,      // 4
    BornView::createScene,            // 5
    chooseBabyFor<kBathFollows>,      // 6
    PlayingView::createScene,         // 7
    chooseBabyFor<kCareFollows>,      // 8
    EattingView::createScene,         // 9
    RoomDecorationView::createScene,  // 10
};

}  // namespace

void startLevel() {
  QuorvaneAds::showInterstitialAds();
  // LEVELNO counts from 1, so level 6 takes entry 5. at throws for numbers outside 1 to 10.
  stage().replaceScene(LevelRoute.at(LEVELNO - 1)(), kSceneFade);
}

void startChosenBabyActivity() {
  // Any LEVEL other than kBathFollows opens CareView.
  stage().replaceScene(LEVEL == kBathFollows ? BathView::createScene() : CareView::createScene(), kSceneFade);
}

}  // namespace game
