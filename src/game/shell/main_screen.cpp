/*
 * Builds the animated title screen and leads to the level map when the play button is touched. The
 * constructor adds the room and the family first, then the title and the play button, so that the
 * later nodes lie over the earlier ones. The endless loops set up here need no further calls.
 */
#include "game/shell/main_screen.h"

#include "engine/skeleton.h"
#include "game/shell/level_screen.h"

namespace game {

main_screen::main_screen() {
  fitUnderTopBanner();
  addFamily();
  // One swing goes to 30, back through 0 to -30 and to 0 again, in two seconds.
  createSprite(this, "tittle.png", {486, 816})
      ->run(forever(swivelTo(30, 0.5), swivelTo(0, 0.5), swivelTo(-30, 0.5), swivelTo(0, 0.5)));
  addPlayButton();
  add<ParticleEffect>({502, 767}, {.z = 15}, "FINAL_DONUT_MAIN.plist", ParticleEffect::kEndless);
  moreGamesButton = createSprite(this, "more_games_button.png", {701, 68}, {.scale = 0.7});
}

void main_screen::addFamily() {
  constexpr Point kBed{503, 352.45};
  createSprite(this, "mainscreen_bg.png", kScreenCentre);
  createSprite(this, "mainscreen_bg_bed_back.png", kBed);
  createSprite(this, "taddy.png", {336, 446.2});
  createSprite(this, "wind_chim.png", {706.8, 977.13});
  createSprite(this, "ball.png", {705.6, 420.96});
  add<Skeleton>({620.4, 281.24}, {.scale = 0.6}, "Mboy", 0.1)->setAnimation("clap", Play::Loop);
  add<Skeleton>({400.8, 266.82}, {.scale = 0.6}, "MMgirl", 0.1)->setAnimation("eating", Play::Loop);
  // The front of the bed has to follow the children and the back of the bed, at the same place, so
  // that they appear to sit inside it.
  createSprite(this, "mainscreen_bg_bed_front.png", kBed);
  createSprite(this, "mainscreen_mommy.png", {132, 402.93});
  createEyeBlink(this, "mainscreen_mommy_eye_close.png", {132, 706.7});
}

void main_screen::addPlayButton() {
  playButton = createSprite(this, "play_button.png", {480, -100});
  // As a child of the button, the turning picture follows its movement and skew; z -1 puts it
  // behind the button's own picture. Its position is given in the button's space.
  createSprite(playButton, "play_button_animation.png", playButton->size().centre(), {.z = -1})
      ->run(forever(rotateBy(360, 3)));
  // The endless skewing is second in the sequence, so it begins only when the one-second rise is
  // done.
  playButton->run(moveTo({480, 328.11}, 1, Ease::BackInOut), forever(skewTo({3, 3}, 0.5), skewTo({-3, -3}, 0.5)));
  audio().play("panel_come.mp3");
}

void main_screen::touchBegan() {
  if (touched(playButton)) {
    audio().play("bring2.mp3");
    stage().replaceScene(level_screen::createScene());
  }
  if (touched(moreGamesButton)) pressMoreGames(moreGamesButton, "button_touch.mp3", 0.6, 0.7);
}

void main_screen::onKeyReleased(int) {
  Engine::current().end();
}

}  // namespace game
