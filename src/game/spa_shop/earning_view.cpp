/*
 * Runs a timed round in which tapped notes become money in Total_amount, the global that the shop
 * later spends. The progress bar is the clock: while it fills, a timer sends out notes, and once
 * it reads 100 taps catch nothing more and the next timer tick closes the round. A note's opacity
 * tells whether it can still be caught, and the closing popup brings the button that leads to
 * Shopping_view.
 */
#include "game/spa_shop/earning_view.h"

#include "engine/random.h"
#include "game/spa_shop/earning_purse.h"
#include "game/spa_shop/shopping_view.h"

namespace game {
namespace {

// The index in kKinds is also the index in earning_view::notes, so a new kind needs a place in
// both. The value counts, not the number in the picture's name: 1_rupee.png adds 5.
struct RupeeNote {
  const char* picture;
  int value;
  Point drawerSlot;
  const char* catchSound;
};

/// Where notes overlap, a tap takes the kind that comes first here.
constexpr std::array<RupeeNote, 3> kKinds{{
    {"1_rupee.png", 5, {397.2, 161.35}, "magic_jump_pum.mp3"},
    {"2_rupee.png", 10, {522, 159.55}, "money_collect.mp3"},
    {"3_rupee.png", 20, {655.2, 159.55}, "money_collect.mp3"},
}};
constexpr int kFiveNote = 0;

}  // namespace

earning_view::earning_view() {
  // Reset before the purse label is made, since the label takes its text from this total. Money
  // left from an earlier visit to the shop is lost here.
  Total_amount = 0;
  createSprite(this, "money_earning_BG.png", kScreenCentre);
  createSlowEyeBlink(this, "money_close_eye.png", {638.4, 776.11});
  createSprite(this, "Cash_drawer.png", {524.4, 119.89});
  purse = createSprite(this, "Purse.png", {147.6, 164.96});
  Sprite* barFrame = createSprite(this, "progress_bar.png", {30, 621.07});
  earningBar = barFrame->add<ProgressBar>({20.4, 186.59}, {}, "use_progress_bar.png", ProgressBar::From::Bottom);
  Sprite* thoughtBubble =
      createSprite(this, "Money_Thought.png", {567.6, 855.44}, {.scale = 0, .anchor = Point{1, 0.1}});
  purseLabel = shop::createMoneyLabel(this, {134.4, 150.54}, 60);
  shopButton = createSprite(this, "next_btn.png", {1000, 930}, {.z = 10, .scale = 0});
  addFrameButtons({{54, 956.23}, {154, 956.23}, std::nullopt});
  addHintHand();

  thoughtBubble->run(delay(0.2), scaleTo(1, 1), delay(2), scaleTo(0, 1));
  // The bubble takes 0.2 + 1 + 2 + 1 = 4.2 s, so the round starts as it finishes shrinking.
  after(4.2, &earning_view::Start_view);
}

void earning_view::Start_view() {
  earningBar->run(progressTo(100, 30));
  every(0.5, &earning_view::Random_Generate);
  dragHintAfter(0.5, {211.2, 840.11}, {458.4, 128});
}

void earning_view::Random_Generate() {
  const int kind = randomInt(0, int(kKinds.size()) - 1);
  const Point rest{double(randomInt(180, 432)), double(randomInt(676, 901))};
  const Action notePath = moveThrough({{235, 865}, {346, 860}, {446, 860}, rest}, 1);
  audio().play("money_fly.mp3");
  Sprite* note = createSprite(this, kKinds[kind].picture, {636, 856.34}, {.scale = 0});
  // The flight lasts 1 s and the rest 1.5 s, so an untouched note begins to fade 2.5 s after it
  // appears.
  note->run(together(notePath, scaleTo(1, 0.5)), delay(1.5), fadeOut(0.2));
  notes[kind].push_back(note);
  if (timeIsUp()) endRound();
}

void earning_view::touchBegan() {
  if (touched(shopButton) && shopButton->scale().x > 0.9) {
    audio().play("category_selection_2.mp3");
    stage().replaceScene(Shopping_view::createScene());
  }
  if (!timeIsUp()) catchTouchedNote();
}

void earning_view::catchTouchedNote() {
  // Newest first within a kind, and the return limits a tap to one note.
  for (int kind = 0; kind < std::ssize(notes); ++kind) {
    for (auto note = notes[kind].rbegin(); note != notes[kind].rend(); ++note) {
      if (touchedAt(*note, kAvailable)) return catchNote(*note, kind);
    }
  }
}

void earning_view::catchNote(Sprite* note, int kind) {
  if (kind == kFiveNote) hideHint();
  note->setOpacity(kUsed);
  // Ends the flight and the fade, which would otherwise go on working against the move to the
  // drawer.
  note->stopActions();
  note->run(moveTo(kKinds[kind].drawerSlot, 0.5, Ease::BackIn));
  Total_amount += kKinds[kind].value;
  audio().play(kKinds[kind].catchSound);
  shop::showMoney(purseLabel);
  purse->run(shop::wiggle());
}

void earning_view::endRound() {
  cancel(&earning_view::Random_Generate);
  Sprite* totalPopup = createSprite(this, "use_popup.png", kScreenCentre, {.scale = 0});
  // The label reads the total now, which is final: timeIsUp already holds, so touchBegan no longer
  // catches notes.
  Label* totalLabel = shop::createMoneyLabel(this, {369.6, 587.72}, 60, {.scale = 0});
  audio().play("pop_up_open.mp3");
  const Action popUp = sequence(delay(1), scaleTo(1, 0.81, Ease::BackOut));
  totalLabel->run(popUp);
  totalPopup->run(popUp);
  shopButton->setPosition({384, 375});
  shopButton->run(delay(1), scaleTo(1, 0.5, Ease::BackOut));
}

}  // namespace game
