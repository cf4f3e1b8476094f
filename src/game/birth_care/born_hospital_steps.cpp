// The ward's ten drag steps in play order, and what each tool does once it is in place.

#include "game/birth_care/born_hospital.h"

namespace game::born {
namespace {

constexpr Point kMouth{516, 670.6};
// Besides being the mask's target, this is where the praise for the thermometer appears.
constexpr Point kNose{516, 676.1};
constexpr Point kTummy{511.2, 320};
constexpr Point kByTheCorner{0.15, 0.82};

/// One stroke over the tummy, which ends where it began.
Action stroke(Action atTheTurn = delay(0)) {
  // The moves add up to -50 + 50 + 100 - 100 = 0 and take 0.8 s. The extra action comes after 0.6
  // s, at the right-hand end; the default takes no time.
  return sequence(moveBy({-50, 0}, 0.2), moveBy({50, 0}, 0.2), moveBy({100, 0}, 0.2), std::move(atTheTurn),
                  moveBy({-100, 0}, 0.2));
}

}  // namespace

// The rows are found by position, so they must stand in the order of HospitalStage. The assertion
// checks only their number: ten rows for the values 0 to 9, with Curtain as 10 and no row of its
// own. A row without `inHand` takes the picture of the sprite that was picked up, which is how the
// syringe keeps its fill level and each pill its look.
const Hospital::DragStep& Hospital::step() const {
  // clang-format off
  static constexpr DragStep kSteps[]{
      {.thumb = &Ward::bpThumb, .inHand = "bp_machine_use_1.png",
       .spot = {345.6, 345.6}, .snap = {308.4, 405.6}, .use = &Hospital::takeBloodPressure},
      {.thumb = &Ward::stethoscopeThumb, .inHand = "stethoscope_use.png", .anchor = {0.183, 0.89}, .probe = {{7, 31}},
       .spot = {579.6, 493.1}, .snap = {600, 472.3}, .use = &Hospital::listenToHeart},
      {.thumb = &Ward::oxygenMaskThumb, .inHand = "oxygen_mask_use.png", .anchor = kByTheCorner, .probe = {{-7, 51}},
       .spot = kNose, .snap = {522, 621}, .use = &Hospital::giveOxygen},
      {.thumb = &Ward::thermometerThumb, .inHand = "thermometer_use.png", .anchor = kByTheCorner,
       .spot = kMouth, .snap = {504, 641.8}, .use = &Hospital::takeTemperature},
      {.thumb = &Ward::pillTray, .anchor = kByTheCorner,
       .spot = kMouth, .snap = {512.2, 675.5}, .use = &Hospital::swallowPill},
      {.thumb = &Ward::waterGlassThumb, .inHand = "watter_glass_ani_1.png",
       .spot = kMouth, .snap = {520.8, 603}, .use = &Hospital::drinkWater},
      {.thumb = &Ward::injectionThumb, .rotation = 70,
       .spot = {84, 476.8}, .snap = {85.2, 594.9}, .use = &Hospital::fillSyringe},
      {.thumb = &Ward::injectionThumb, .armed = kArmedAgain,
       .spot = {343.2, 423.7}, .snap = {231.6, 470.5}, .use = &Hospital::giveInjection},
      {.thumb = &Ward::creamThumb, .inHand = "cream_use.png",
       .spot = kTummy, .snap = {525.6, 389.4}, .use = &Hospital::spreadCream},
      {.thumb = &Ward::ultrasoundThumb, .inHand = "ultra_sound_use.png", .anchor = {0.26, 0.87},
       .spot = kTummy, .snap = {525.6, 245.2}, .use = &Hospital::scanTummy},
  };
  // clang-format on
  static_assert(std::size(kSteps) == std::size_t(HospitalStage::Curtain));
  return kSteps[int(current)];
}

Action Hospital::takeBloodPressure() {
  const Action pump = repeat(8, animate(numbered("bp_machine_use_%d.png", 1, 2), 0.3));
  // The delay beside the pumping keeps the praise from coming before 5 s are over.
  return sequence(sound("blood_pressure_pumping.mp3"), together(pump, delay(5)), praiseAt({334.8, 381.3}),
                  backAndThen(&Hospital::toolSwap));
}

Action Hospital::listenToHeart() {
  // Both monitor runs begin at the hit, so their first 0.5 s covers the tool's move to its snap
  // point. The monitor then shows from 0.5 s to 4.5 s, the same four seconds as the heartbeat
  // sound.
  ward.heartMonitor->run(delay(0.5), appear(), delay(4), vanish());
  ward.heartMonitorScreen->run(delay(0.5), repeat(2, animate(numbered("heartbit_machine_ani_%d.png", 1, 4), 0.5)));
  return sequence(startLoop("steotscope_heart_beat.mp3"), delay(4), stopLoop(), praiseAt({583.2, 503.9}),
                  backAndThen(&Hospital::toolSwap));
}

Action Hospital::giveOxygen() {
  const auto breathe = [this] { breathingSoundId = audio().play("Breathing.mp3"); };
  // The sound runs on the scene from 0.5 s to 4.8 s after the hit, while the praise comes at 3 s
  // and the mask then goes home. It is stopped by its id, which leaves other effects playing.
  scene.run(delay(0.5), breathe, delay(4.3), [this] { audio().stop(breathingSoundId); });
  return sequence(delay(2.5), praiseAt(kNose), backAndThen(&Hospital::toolSwap));
}

Action Hospital::takeTemperature() {
  loopThenHush("targetDetected.mp3", 3.8);
  return sequence(delay(3), praiseAt(kNose), backAndThen(&Hospital::toolSwap));
}

// A swallowed pill has nothing to bring home, so the tool is shrunk and parked instead of flown
// back. With four pills, the first three raise pillIndex and arm the tray again; the fourth finds
// the index at 4 and changes the tool.
Action Hospital::swallowPill() {
  const Action swallow = sequence(sound("eating_short.mp3"), scaleTo(0, 0.5), place(BornView::kToolPark));
  if (pillIndex == std::ssize(ward.pills)) return sequence(swallow, praiseAtTarget(), [this] { toolSwap(); });
  return sequence(swallow, [this] {
    ++pillIndex;
    arm();
  });
}

Action Hospital::drinkWater() {
  return sequence(sound("drink.mp3"), animate(numbered("watter_glass_ani_%d.png", 1, 4), 1), praiseAtTarget(),
                  backAndThen(&Hospital::toolSwap));
}

Action Hospital::fillSyringe() {
  loopThenHush("injection_levels.mp3", 1.9);
  const auto drawnUp = [this] {
    ward.vial->setPicture("injection_liquid_2.png");
    scene.chimeAndPraise();
  };
  // The pictures run backwards, from 5 to 1, as the syringe fills; giveInjection() runs them
  // forwards.
  return sequence(animate(numbered("injection_%d.png", 5, 1), 0.4), drawnUp, backAndThen(&Hospital::syringeFilled));
}

// The syringe stays on the trolley for its second use, so the stage moves on without a trolley
// trip. The thumb needs the filled picture before it is armed, because the next pick-up copies it
// into the hand. The new stage's armed value differs from the first one's.
void Hospital::syringeFilled() {
  nextStep();
  thumb()->setPicture("injection_1.png");
  thumb()->show();
  arm();
}

Action Hospital::giveInjection() {
  loopThenHush("injection_levels.mp3", 1.9);
  // The thumb is hidden while the syringe is in the hand, so it can change to the last picture now
  // and match the tool when it comes back.
  thumb()->setPicture("injection_5.png");
  return sequence(animate(numbered("injection_%d.png", 1, 5), 0.4), praiseAt({337.2, 394.8}),
                  backAndThen(&Hospital::toolSwap));
}

Action Hospital::spreadCream() {
  ward.creamPatch->run(delay(0.5), appear(), animate(numbered("cream_ani_%d.png", 1, 3), 0.4), delay(0.4),
                       showPicture("cream_tummy.png"));
  // The tube sets off home during its last stroke, so the way back is a relative move, which adds to it.
  const Action back = sequence(moveBy(scene.positionOf(thumb()) - step().snap, 0.5), place(BornView::kToolPark));
  // The two strokes last 1.6 s. The way home starts at 1.2 s and ends at 1.7 s, so the strokes
  // have already summed to zero when the tool is parked, and their moves cannot shift it
  // afterwards.
  return together(repeat(2, stroke()), sequence(startLoop("cream.mp3"), delay(1.2), stopLoop(), praiseAtTarget(), back,
                                                [this] { toolSwap(); }));
}

// The times fit together from the hit. The tool takes 0.5 s to its place and 2.4 s for three
// strokes, then waits 0.5 s and leaves at 3.4 s, just when the machine does after 0.5 + 2.9 s. The
// cream fades from 2.4 s to 2.9 s and is gone as the last stroke ends.
Action Hospital::scanTummy() {
  ward.ultrasoundMachine->run(moveBy(Ward::kSlideIn, 0.5, Ease::BackOut), delay(2.9),
                              moveBy(-Ward::kSlideIn, 0.5, Ease::BackIn));
  ward.ultrasoundScan->run(fadeIn(2.4));
  ward.creamPatch->run(delay(2.4), fadeOut(0.5));
  return sequence(startLoop("targetDetected.mp3"), repeat(3, stroke(stopLoop())), praiseAtTarget(), delay(0.5),
                  backAndThen(&Hospital::handOverToCurtain));
}

}  // namespace game::born
