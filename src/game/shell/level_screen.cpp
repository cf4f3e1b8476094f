/*
 * Shows the level map, lets the icons fly in, and starts the level whose icon is tapped. The
 * opacity of the icons is the lock on input: they are armed once they have landed and all marked
 * taken by the first pick. `pick` stores the level in `LEVELNO` before the timer leads to
 * `startLevel`.
 */
#include "game/shell/level_screen.h"

#include "game/level_route.h"
#include "game/shell/main_screen.h"

namespace game {
namespace {

struct Icon {
  const char* frames;
  Point rest;
  Point comesFrom;
  double flightSeconds;
};

constexpr Point kLeft{-500, 0};
constexpr Point kRight{900, 0};
constexpr Point kBelow{0, -500};
constexpr Point kAbove{0, 700};

// The position in this table is the level number, since `pick` uses `level - 1` as the index;
// moving a row changes which level its picture starts. `comesFrom` is added to `rest`, so the
// first icon starts at (-370, 874).
constexpr Icon kIcons[] = {
    {"leve_1_%d.png", {130, 874}, kLeft, 0.5},   {"level_2_%d.png", {136, 643}, kLeft, 0.7},
    {"level_3_%d.png", {144, 405}, kLeft, 0.9},  {"level_4_%d.png", {146, 175}, kLeft, 0.5},
    {"level_5_%d.png", {646, 874}, kRight, 0.7}, {"level_6_%d.png", {650, 643}, kRight, 0.9},
    {"level_7_%d.png", {652, 405}, kRight, 0.9}, {"level_8_%d.png", {650, 175}, kRight, 0.9},
    {"level_9_%d.png", {396, 229}, kBelow, 0.9}, {"level_10_%d.png", {396, 804}, kAbove, 0.9},
};

void backToTitle() {
  stage().replaceScene(main_screen::createScene());
}

}  // namespace

level_screen::level_screen() {
  fitUnderTopBanner();
  createSprite(this, "level_screen_bg.png", kScreenCentre);
  createSprite(this, "Level_Round.png", {394, 517});
  createSprite(this, "Level_MummyAnim.png", {394, 517})->run(forever(rotateBy(360, 2)));
  createSprite(this, "Level_Mummy.png", {394, 516});

  for (const Icon& icon : kIcons) {
    icons.push_back(createSprite(this, numbered(icon.frames, 1), icon.rest + icon.comesFrom));
    icons.back()->run(moveTo(icon.rest, icon.flightSeconds, Ease::BackOut), delay(0.4),
                      forever(animate(numbered(icon.frames, 1, 3), 0.4)));
  }
  // The longest flight lasts 0.9 seconds, so the icons are at rest when they begin to accept
  // touches.
  run(delay(1), [this] { markIcons(kArmed); });

  homeButton = createSprite(this, "home_button.png", {442, 53}, {.scale = 0.8});
  moreGamesButton = createSprite(this, "more_games_button.png", {332, 53}, {.scale = 0.8});
}

void level_screen::touchBegan() {
  if (touched(homeButton)) {
    audio().play("button_touch.mp3");
    backToTitle();
  } else if (touched(moreGamesButton)) {
    pressMoreGames(moreGamesButton, "button_touch.mp3", 0.8, 0.9);
  } else {
    for (int level = 1; level <= std::ssize(icons); ++level) {
      if (touchedAt(icons[level - 1], kArmed)) pick(level);
    }
  }
}

void level_screen::onKeyReleased(int) {
  backToTitle();
}

void level_screen::markIcons(OpacityState state) {
  for (Sprite* icon : icons) icon->setOpacity(state);
}

void level_screen::pick(int level) {
  // Marking every icon, not just the tapped one, also stops the loop in `touchBegan` from picking
  // a second level with the same touch.
  markIcons(kTaken);
  icons[level - 1]->run(scaleTo(0.9, 0.25), scaleTo(1, 0.25));
  audio().play("bring2.mp3");
  LEVELNO = level;
  // Puts the birth back to its first stage, whatever stage an earlier visit reached.
  RSCENENO = 1;
  // Half a second is the length of the bounce above, two scalings of 0.25 seconds.
  after(0.5, &level_screen::ReplaceScene);
}

void level_screen::ReplaceScene() {
  startLevel();
}

}  // namespace game
