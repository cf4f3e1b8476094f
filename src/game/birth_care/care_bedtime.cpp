/*
 * Plays the last stage of the baby's care as a chain of steps, each leaving an animation callback,
 * a timer or an offered touch that starts the next. Two rounds of wish and tap hand over toys,
 * then come the milk, one pacifier and the lamp. Both toy rounds run through the same functions,
 * and the visibility of the first given toy tells them apart. A wish is a number counted from 1
 * and kept in Choice, from which the thumb and its pictures are found.
 */
#include "game/birth_care/care_bedtime.h"

#include "engine/random.h"

namespace game::care {
namespace {

constexpr Point kToyPlaces[]{{97, 67}, {286, 105}, {472, 84}, {640, 84}};
constexpr Point kPacifierPlaces[]{{77, 59}, {206, 59}, {353, 64}, {508, 60}, {667, 62}};
constexpr Point kTableRise{0, kOffStage};
constexpr const char* kMilkBottle = "milk_bottle_thumb.png";

}  // namespace

Bedtime::Choice::Choice(Node* scene, const char* thumbPattern, const char* usePattern, std::span<const Point> places)
    : inUse(usePattern) {
  bubble = createSprite(scene, "thinking_popup.png", {532, 595}, {.scale = 0, .anchor = Point{0.18, 0.05}});
  bubblePicture = createSprite(bubble, numbered(inUse, 1), {146, 154});
  // The table starts 500 below its place, at (384, -450), so sliding by kTableRise brings it to
  // (384, 50) and the negative slide takes it off again.
  table = createSprite(scene, "table.png", Point{384, 50} - kTableRise);
  for (const Point at : places) {
    thumbs.push_back(createSprite(table, numbered(thumbPattern, int(thumbs.size()) + 1), at));
  }
}

// `then` runs 1.5 + 0.5 + 0.3 + 0.5 = 2.8 seconds after the call, once the bubble has closed.
// `wanted` must be chosen before, because the picture is set here.
void Bedtime::Choice::showWish(const Step& then) const {
  bubblePicture->setPicture(wantedPicture());
  bubble->run(delay(1.5), scaleTo(1, 0.5, Ease::BackOut), delay(0.3), scaleTo(0, 0.5, Ease::BackIn), then);
}

Bedtime::Bedtime(ToolCycle& view, const Clinic& room)
    : scene(view),
      clinic(room),
      givenToys{createSprite(&scene, "toy_use_1.png", {594, 242}, {.visible = false}),
                createSprite(&scene, "toy_use_1.png", {245, 242}, {.visible = false})},
      nightPicture(createSprite(&scene, "night_bg.png", kScreenCentre, {.opacity = 0})),
      milkThumb(scene.addThumb(kMilkBottle, kHighSlot)),
      toys(&scene, "toy_thumb_%d.png", "toy_use_%d.png", kToyPlaces),
      pacifiers(&scene, "pacifier_thumb_%d.png", "pacifier_use_%d.png", kPacifierPlaces),
      dropTarget(createMarker(&scene, {415, 333}, 2)) {}

void Bedtime::begin() {
  toys.table->run(delay(1.5), slideBy(kTableRise), [this] { scene.after(0, this, &Bedtime::random_object_come); });
}

void Bedtime::random_object_come() {
  toys.wanted = randomInt(1, int(toys.thumbs.size()));
  // A thumb can be wished for only while its opacity is kIdle; otherwise a new number is drawn 0.1
  // seconds later, until one fits.
  if (toys.wantedThumb()->opacity() != kIdle) return scene.after(0.1, this, &Bedtime::random_object_come);
  toys.showWish([this] { offerToy(); });
}

void Bedtime::offerToy() {
  const auto giveFirst = [this] {
    giveToy(givenToys[0]);
    scene.after(0, this, &Bedtime::random_object_come);
  };
  const auto giveSecond = [this] {
    giveToy(givenToys[1]);
    toys.table->run(slideBy(-kTableRise), [this] { bringMilk(); });
  };
  // giveToy shows givenToys[0] in the first round, so finding it visible means this is the second,
  // which leads on to the milk instead of another wish.
  if (givenToys[0]->visible()) return scene.awaitTap(toys.wantedThumb(), giveSecond, kArmedAgain);
  scene.awaitTap(toys.wantedThumb(), giveFirst);
}

void Bedtime::giveToy(Sprite* givenToy) {
  givenToy->setPicture(toys.wantedPicture());
  givenToy->show();
  scene.stepPraise(givenToy->position());
}

void Bedtime::bringMilk() {
  milkThumb->run(delay(0.2), slideIn(), [this] { offerMilk(); });
}

void Bedtime::offerMilk() {
  scene.awaitDrop({milkThumb, kMilkBottle}, {dropTarget, [this] { feed(); }});
}

void Bedtime::feed() {
  const auto drink = [this] { clinic.babySkeleton->setAnimation("eating", Play::Loop); };
  // The eating animation loops through the 3 second wait, until giggle replaces it.
  scene.heldTool->run(scene.handOverAt(dropTarget), sound("baby_suck_milk.mp3"), drink, delay(3), [this] {
    scene.stepPraise(dropTarget->position());
    clinic.giggle(Play::Once);
    scene.after(0, &GuidedScene::laugh);
    wishForPacifier();
  });
}

void Bedtime::wishForPacifier() {
  pacifiers.wanted = randomInt(1, int(pacifiers.thumbs.size()));
  pacifiers.showWish();
  // The tap is offered after 1.5 + 0.5 = 2 seconds, while the bubble is still open. The toys
  // instead wait for it to close at 2.8 seconds.
  pacifiers.table->run(delay(1.5), slideBy(kTableRise),
                       [this] { scene.awaitTap(pacifiers.wantedThumb(), [this] { givePacifier(); }); });
}

void Bedtime::givePacifier() {
  scene.chimeAndPraise();
  clinic.mouthPacifier->setPicture(pacifiers.wantedPicture());
  clinic.mouthPacifier->show();
  pacifiers.table->run(slideBy(-kTableRise), [this] { scene.awaitTap(clinic.lamp, [this] { putLampOut(); }); });
}

void Bedtime::putLampOut() {
  nightPicture->run(fadeIn(1), sound("coloring_selected.mp3"),
                    [this] { scene.after(0.1, &GuidedScene::end_particle); });
}

}  // namespace game::care
