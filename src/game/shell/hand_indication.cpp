/*
 * Moves one reusable hand sprite for the hints and adds particle effects for the rewards. Between
 * hints the hand waits transparent at `PARKED_POS`. `HideHand` puts it back there and ends its
 * actions, so it belongs before each new hint.
 */
#include "game/shell/hand_indication.h"

#include <array>

#include "engine/random.h"

namespace game {
namespace {

constexpr std::array kFinaleStars{"Pfallingstar2.plist", "fallingstar.plist"};
constexpr std::array kPraiseVoices{"amazing.mp3",
                                   "awesome.mp3",
                                   "beautiful.mp3",
                                   "excellent.mp3",
                                   "fantastic.mp3",
                                   "great.mp3",
                                   "panel_come.mp3",
                                   "perfect.mp3",
                                   "welldone.mp3",
                                   "wonderful.mp3",
                                   "you_are_very_telented.mp3",
                                   "you_have_got_skills.mp3"};

}  // namespace

Hand_Indication::Hand_Indication()
    : hand(createSprite(this, "Hand_Indication.png", PARKED_POS, {.scale = 0, .anchor = Point{0.3, 1}, .opacity = 0})) {
}

void Hand_Indication::HideHand() {
  hand->stopActions();
  hand->setOpacity(0);
  hand->setPosition(PARKED_POS);
}

void Hand_Indication::OneWayMove(Point from, Point to, int rotation, double wait, double scale, std::uint32_t times) {
  hand->setPosition(from);
  hand->setRotation(rotation);
  hand->setScale(scale);
  // The hand keeps its opacity during the wait, so a hidden hand stays unseen until the instant
  // fade-in. Each pass slides for a second, fades out and jumps back while transparent; after the
  // last pass the hand is parked.
  hand->run(delay(wait), repeat(times, fadeIn(0), moveTo(to, 1), fadeOut(0.5), place(from)), fadeOut(0),
            place(PARKED_POS));
}

void Hand_Indication::TapEffect(Point at, double wait, double scale, std::uint32_t times, int rotation) {
  hand->setPosition(at);
  hand->setOpacity(0);
  hand->setRotation(rotation);
  // After the wait the size swings between `scale - 0.1` and `scale`, 0.6 and 0.7 by default. A
  // finite count leaves the hand visible until `HideHand`.
  hand->run(delay(wait), fadeIn(0), repeat(times, scaleTo(scale - 0.1, 0.3), scaleTo(scale, 0.3)));
}

void Hand_Indication::Particle(Point at, double wait, bool finale) {
  ParticleEffect*& latest = finale ? finaleParticle : toolParticle;
  latest = add<ParticleEffect>(at, {}, finale ? randomOf(kFinaleStars) : "toolComplete.plist");
  // The effect is halted as soon as it is made, so that it bursts only when the wait is over.
  // `latest` refers to a field, which the callback can still read after this method has returned.
  latest->stop();
  run(
      delay(wait), [&latest] { latest->restart(); }, sound(finale ? "ending particle.mp3" : "tool_particle.mp3"));
}

void Hand_Indication::appriciation() {
  audio().play(randomOf(kPraiseVoices));
}

}  // namespace game
