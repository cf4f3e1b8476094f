/*
 * Fills a progress bar by timer and then moves on to the title or to a level. Control runs from
 * `progressbar_fill_start` through the repeated `progress_done` to `ReplaceScene`. The percentage
 * comes from the ticks alone: 50 steps of 2 at 0.1 seconds fill the bar in about five seconds.
 */
#include "game/shell/loading_screen.h"

#include "engine/skeleton.h"
#include "game/level_route.h"
#include "game/shell/main_screen.h"
#include "game/shell/quorvane_ads.h"

namespace game {
namespace {

std::string percentText(double percentage) {
  const std::string number = std::to_string(int(percentage));
  // Pads the number to three places, so 8 gets two spaces and 100 none. The number must not be
  // longer than three characters, because the subtraction is unsigned and would wrap round.
  return std::string(3 - number.size(), ' ') + number + '%';
}

}  // namespace

loading_screen::loading_screen() {
  QuorvaneAds::swapToRectangleBanner();
  createSprite(this, "loading_screen_bg.png", kScreenCentre);
  add<Skeleton>({382.8, 230.76}, {}, "loading_screen", 0.2)->setAnimation("animation", Play::Loop);

  moreGamesButton = createSprite(this, "more_games_button.png", {74, 70}, {.scale = 0.8});
  moreGamesButton->run(pulse(0.7, 0.8, 0.5));

  createSprite(this, "progress_back.png", {384, 195});
  bar = add<ProgressBar>({137.6, 223.77}, {.anchor = Point{0, 1}}, "progress_front.png", ProgressBar::From::Left);
  percentLabel = add<Label>({702, 197}, {}, "0%", "arial.ttf", 50);
  spinner = createSprite(this, "loading_ani_1.png", {409, 125});
  spinner->run(forever(animate(numbered("loading_ani_%d.png", 1, 3), 0.2)));

  after(0.5, &loading_screen::progressbar_fill_start);
}

void loading_screen::touchBegan() {
  if (touched(moreGamesButton)) pressMoreGames(moreGamesButton, "button_sound.mp3", 0.9, 1);
}

void loading_screen::progressbar_fill_start() {
  every(0.1, &loading_screen::progress_done);
}

void loading_screen::progress_done() {
  if (bar->percentage() < 100) {
    bar->setPercentage(bar->percentage() + 2);
    percentLabel->setText(percentText(bar->percentage()));
    return;
  }
  percentLabel->hide();
  spinner->hide();
  // Without this the repeating timer would go on and schedule another `ReplaceScene` at each tick.
  cancel(&loading_screen::progress_done);
  after(0.5, &loading_screen::ReplaceScene);
}

void loading_screen::ReplaceScene() {
  // `LEVELNO` is still 0 at launch. The title screen brings back the top banner in its own
  // constructor, so only the way to a level swaps the banners here.
  if (LEVELNO == 0) {
    stage().replaceScene(main_screen::createScene(), kSceneFade);
    return;
  }
  QuorvaneAds::swapToTopBanner();
  startLevel();
}

}  // namespace game
