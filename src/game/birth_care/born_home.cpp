/*
 * Runs the home stage as a chain in which each step arms the next. The message is written letter
 * by letter on a timer, then the small phone is offered, and its tap opens a close-up with the
 * keys. A sprite's opacity doubles as its state: offer() fades it to an armed value, touchBegan()
 * looks for that value, and the handler sets a taken value so that the same tap cannot count
 * twice. The last button starts the ambulance stage.
 */
#include "game/birth_care/born_home.h"

namespace game::born {

Home::Home(BornView& view) : scene(view) {
  createSprite(&scene, "baby_born_view_bg.png", kScreenCentre);
  createSprite(&scene, "baby_born_view_bg_girl.png", {250.8, 546.3});
  thoughtBubble = createSprite(&scene, "thinking_popup.png", {236.4, 733.7}, {.scale = 0, .anchor = {{0.17, 0.038}}});
  messageLabel = scene.add<Label>({363.2, 680.6}, {.z = 1, .opacity = 0}, "opps! got labor pain. Call ambulance.",
                                  "arial.ttf", 25, Size{200, 500});
  createSprite(&scene, "baby_born_view_bg_table.png", {321.6, 309.2});
  smallPhone = createSprite(&scene, "baby_born_view_bg_small_phone.png", {321.6, 309.2});
  addPhoneCloseUp();

  // The timer starts only when the bubble has grown to full size, so no letter appears before
  // there is a bubble behind it.
  thoughtBubble->run(delay(0.2), sound("panel_come.mp3"), scaleTo(1, 1),
                     [this] { scene.every(0.03, this, &Home::print_label); });
}

void Home::addPhoneCloseUp() {
  // The close-up is built at scale 0, and openPhone() grows it with all its keys and digits as
  // one.
  phoneZoomLayer = scene.add<Layer>({}, {.scale = 0});
  for (const char* picture : {"phone_back.png", "phone.png", "phone_no.png"}) {
    createSprite(phoneZoomLayer, picture, kScreenCentre);
  }
  key8 = createSprite(phoneZoomLayer, "8.png", {386.4, 457});
  key1 = createSprite(phoneZoomLayer, "1.png", {272.4, 658.9});
  callButton = createSprite(phoneZoomLayer, "green_button.png", {385.2, 235.3});
  const auto addDigit = [this](const char* digit, double x) {
    return phoneZoomLayer->add<Label>({x, 765.3}, {.visible = false}, digit, "Marker Felt.ttf", 40);
  };
  digitLabel = {addDigit("8", 322.8), addDigit("1", 368.4), addDigit("1", 417.6)};
}

// Each tick shows one letter. The text has 37 characters, so ticks 1 to 37 write it, and the 38th
// finds the index at the end, stops the timer and goes on to the phone.
void Home::print_label() {
  if (letterIndex < messageLabel->text().size()) return messageLabel->setLetter(letterIndex++, kBlack, 255);
  scene.cancel(this, &Home::print_label);
  thoughtBubble->run(delay(1.5), vanish());
  messageLabel->run(delay(1.5), vanish());
  // The 1.5 s fade matches the delay before the bubble and the message vanish, so the phone's hint
  // comes as they go.
  offer(smallPhone, kArmed, 1.5);
}

void Home::touchBegan() {
  if (scene.touchedAt(smallPhone, kArmed)) {
    openPhone();
  } else if (scene.touchedAt(key8, kArmed)) {
    dial(key8, kTaken, "1.mp3");
    offer(key1, kArmed);
  } else if (scene.touchedAt(key1, kArmed)) {
    dial(key1, kTaken, "9.mp3");
    // The same key is needed twice, so the second press has its own pair of opacities, which tells
    // it from the first.
    offer(key1, kArmedAgain);
  } else if (scene.touchedAt(key1, kArmedAgain)) {
    dial(key1, kTakenAgain, "9.mp3");
    offer(callButton, kArmed);
  } else if (scene.touchedAt(callButton, kArmed)) {
    call();
  }
}

void Home::openPhone() {
  audio().play("popup_open.mp3");
  scene.hideHint();
  smallPhone->setOpacity(kTaken);
  phoneZoomLayer->run(scaleTo(1, 0.5, Ease::BackOut), [this] { offer(key8, kArmed); });
}

void Home::dial(Sprite* key, int taken, const std::string& tone) {
  audio().play(tone);
  scene.hideHint();
  key->setOpacity(taken);
  // The labels are filled from left to right: 8 shows index 0, the first 1 shows index 1, the
  // second 1 shows index 2. The opacity chain allows just these three calls, which keeps the index
  // inside the array.
  digitLabel[digitsDialled++]->show();
}

void Home::call() {
  scene.hideHint();
  callButton->setOpacity(kTaken);
  callButton->setPicture("red_button.png");
  audio().loop("phonering.mp3");
  scene.run(delay(1), [] {
    // The ring was looped through audio() and not through the scene's loopSound, so it is ended
    // here before the stage changes.
    audio().stopAllEffects();
    BornView::changeStage(BornView::BirthStage::Ambulance);
  });
}

void Home::offer(Sprite* thing, int armed, double seconds) {
  thing->run(fadeTo(armed, seconds));
  scene.tapHintAfter(seconds, thing->position() + BornView::kBesideIt);
}

}  // namespace game::born
