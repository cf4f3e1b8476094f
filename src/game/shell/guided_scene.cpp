/*
 * Gives guided activities their hint hand, random voices and closing celebration. The delayed
 * hints store their points at once but read them only when the timer fires, so a later request
 * also changes where a pending hint appears. A scene must call `addHintHand` before a hint runs or
 * is hidden, and `addFrameButtons` with a next button before `end_particle`.
 */
#include "game/shell/guided_scene.h"

#include <array>

#include "engine/random.h"

namespace game {
namespace {

constexpr std::array kPraiseVoices{"amazing.mp3",
                                   "awesome.mp3",
                                   "perfect.mp3",
                                   "fantastic.mp3",
                                   "great.mp3",
                                   "welldone.mp3",
                                   "wonderful.mp3",
                                   "you_are_very_telented.mp3",
                                   "you_have_got_skills.mp3",
                                   "excellent.mp3"};
constexpr std::array kLaughs{"laughs-08.mp3", "laughs-49.mp3", "laughs-50.mp3"};
constexpr std::array kCries{"crying-10.mp3", "crying-18.mp3"};

}  // namespace

void GuidedScene::addHintHand() {
  hintHand = createSprite(this, "Hand.png", {}, {.z = 50, .rotation = 90, .visible = false});
}

void GuidedScene::callhandpointer() {
  // The loop of an earlier hint never ends by itself and would keep moving the hand along with the
  // new one.
  hintHand->stopActions();
  hintHand->setPosition(hintFrom);
  hintHand->show();
  // One pass takes about 2.6 seconds: a pause, one second of travel, a pause, a hidden 0.1 second
  // return to the start, and a last pause.
  hintHand->run(
      forever(delay(0.5), moveTo(hintTo, 1), delay(0.5), vanish(), moveTo(hintFrom, 0.1), delay(0.5), appear()));
}

void GuidedScene::Scallhandpointer() {
  hintHand->stopActions();
  hintHand->setPosition(hintFrom);
  hintHand->show();
  hintHand->run(delay(0.1), repeat(10000, scaleTo(0.8, 0.3), scaleTo(1, 0.3)));
}

void GuidedScene::dragHintAfter(double seconds, Point from, Point to) {
  hintFrom = from;
  hintTo = to;
  after(seconds, &GuidedScene::callhandpointer);
}

void GuidedScene::tapHintAfter(double seconds, Point at) {
  hintFrom = at;
  after(seconds, &GuidedScene::Scallhandpointer);
}

void GuidedScene::hideHint() {
  hintHand->stopActions();
  hintHand->hide();
}

void GuidedScene::appreciate_sound() {
  const int voices = int(kPraiseVoices.size());
  // Draws past the last voice play nothing. With `silentPraises` at 5 the range is 0 to 14, and 10
  // to 14 are silent, so one praise in three is skipped.
  const int draw = randomInt(0, voices + silentPraises - 1);
  if (draw < voices) audio().play(kPraiseVoices[draw]);
}

void GuidedScene::laugh() {
  audio().play(randomOf(kLaughs));
}

void GuidedScene::cry() {
  audio().play(randomOf(kCries));
}

void GuidedScene::end_particle() {
  nextButton->show();
  nextButton->run(pulse(0.6, 0.7, 0.5));
  add<ParticleEffect>({392, 512}, {.z = 10}, "okicon.plist", 5);
  add<ParticleEffect>({512, 512}, {.z = 10}, "effect_juqing01_star01.plist", ParticleEffect::kEndless);
  add<ParticleEffect>({377, 427}, {.z = 10}, "effect_juqing03_star01.plist", 5);
  audio().play("Claping.mp3");
  audio().play("cheer.mp3");
}

}  // namespace game
