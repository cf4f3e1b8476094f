/*
 * Treats both eyes with the dropper and then gives a spoonful of syrup. The dropper steps run
 * twice, with eyesDone choosing the row of kEyes that sets hints, stops and opacities. After that
 * the bottle is dragged to the spoon, and the spoon itself is dragged to the face. Animations on
 * the held tool drive the steps in between, and their callbacks make the next offer.
 */
#include "game/birth_care/care_medicine.h"

namespace game::care {
namespace {

constexpr const char* kDropper = "eye_drops_1.png";
constexpr const char* kSyrupBottle = "syrup_thumb.png";
constexpr Point kNozzle{120, 0};
constexpr Point kSpoonRest{347, 227};
constexpr Point kSpoonOffStage{1300, 0};

// One eye's data: where it is, where the dropper stops above it, where the hint goes after a
// let-go, and the thumb's opacities for that round.
struct Eye {
  Point at;
  Point dropperStop;
  Point hintAgainTo;
  int armed;
  int taken;
};

constexpr std::array<Eye, 2> kEyes{{
    {{362, 499}, {296, 581}, {346, 520}, kArmed, kTaken},
    {{474, 499}, {404, 586}, {474, 499}, kArmedAgain, kTakenAgain},
}};

}  // namespace

Medicine::Medicine(ToolCycle& view, const Clinic& room, Step then)
    : scene(view), clinic(room), finished(std::move(then)) {
  eyeDropsThumb = scene.addThumb("eye_drops_thumb.png", kHighSlot);
  syrupThumb = scene.addThumb(kSyrupBottle, kHighSlot);
  spoon = createSprite(&scene, "spoon.png", kSpoonRest + kSpoonOffStage);
  spoonSyrup = createSprite(spoon, "spoon_syrup.png", {40, 29}, {.opacity = 0});
}

void Medicine::begin() {
  eyeDropsThumb->run(delay(0.2), slideIn(), [this] { offerDropper(); });
}

void Medicine::offerDropper() {
  const Eye& eye = kEyes[eyesDone];
  scene.awaitDrop(
      {.thumb = eyeDropsThumb,
       .inHand = kDropper,
       .armed = eye.armed,
       .taken = eye.taken,
       .picked = [this] { letBlink(false); },
       .letGo = [this] { letBlink(true); }},
      {.target = clinic.face(), .landed = [this] { dripIntoEye(); }, .hintTo = eye.at, .hintAgainTo = eye.hintAgainTo});
}

void Medicine::dripIntoEye() {
  const auto squeeze = [this] { squeezeDropper(); };
  const auto finish = [this] { finishEye(); };
  scene.heldTool->run(moveTo(kEyes[eyesDone].dropperStop, 0.5), squeeze, delay(1.6), finish);
}

void Medicine::squeezeDropper() {
  scene.heldTool->setPicture("eye_drops_2.png");
  Sprite* dropBottle = createSprite(scene.heldTool, "oil_bottle.png", kNozzle);
  // Two rounds of a 0.5 second fall and a 0.3 second pause take 1.6 seconds, the time dripIntoEye
  // waits. The drop goes back to the nozzle each round, or the second fall would start 10 lower.
  dropBottle->run(
      repeat(2, appear(), moveBy({0, -10}, 0.5), sound("Vimmo_drop.mp3"), vanish(), place(kNozzle), delay(0.3)),
      removeSelf());
}

void Medicine::finishEye() {
  scene.heldTool->setPicture(kDropper);
  letBlink(true);
  // The count goes up after the finished eye is read: eye 0 is praised, eyesDone becomes 1 and the
  // dropper is offered again; after eye 1 it is 2 and the syrup comes.
  scene.stepPraise(kEyes[eyesDone++].at);
  scene.heldTool->run(scene.flyHome(eyeDropsThumb), [this] {
    eyeDropsThumb->show();
    if (eyesDone < kEyes.size()) return offerDropper();
    bringSyrup();
  });
}

void Medicine::letBlink(bool allowed) {
  clinic.babySkeleton->setSlotAlpha("eye_blink", allowed ? 1 : 0);
}

void Medicine::bringSyrup() {
  eyeDropsThumb->run(delay(0.2), slideOut());
  spoon->run(delay(0.2), slideBy(-kSpoonOffStage));
  syrupThumb->run(delay(0.2), slideIn(), [this] { offerSyrup(); });
}

void Medicine::offerSyrup() {
  scene.awaitDrop({syrupThumb, kSyrupBottle}, {spoon, [this] { pourSyrup(); }});
}

void Medicine::pourSyrup() {
  const auto fillSpoon = [this] { spoonSyrup->run(fadeIn(1)); };
  const auto praise = [this] { scene.chimeAndPraise(); };
  // The bottle tips by 90 degrees, then turns upright in no time as the pouring picture takes
  // over. The 1 second delay matches the spoon's fade-in.
  scene.heldTool->run(moveTo({218, 280}, 0.5), rotateTo(90, 0.3), rotateTo(0, 0), showPicture("syrup_use.png"),
                      fillSpoon, delay(1), praise, showPicture(kSyrupBottle), scene.flyHome(syrupThumb),
                      [this] { offerSpoon(); });
}

void Medicine::offerSpoon() {
  // With no picture for the hand the spoon itself is dragged, so it must not be hidden while out.
  scene.awaitDrop({.thumb = spoon, .hiddenWhileOut = nullptr},
                  {.target = clinic.face(), .landed = [this] { giveSyrup(); }, .hintTo = {421, 436}});
}

void Medicine::giveSyrup() {
  const auto swallow = [this] {
    clinic.babySkeleton->setAnimation("lagh", Play::Loop);
    spoonSyrup->run(fadeOut(1));
  };
  const auto swallowed = [this] {
    scene.stepPraise(clinic.face()->position());
    clinic.babySkeleton->setAnimation("normal", Play::Loop);
  };
  spoon->run(moveTo({473, 414}, 0.5), sound("drink_syrup.mp3"), swallow, delay(1), swallowed, moveTo({1500, 414}, 0.5));
  syrupThumb->run(delay(1.5), slideOut());
  // This does not wait for the spoon, so the next stage begins while the baby is still swallowing.
  finished();
}

}  // namespace game::care
