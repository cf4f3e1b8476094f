/*
 * Builds the sprites of the hospital room and keeps pointers to those that the scripts later move,
 * show or repaint. The parts are added from back to front, so the order of the calls and of the
 * lines within them matters. Tools are children of the trolley, and their positions are in its
 * space, so moving the trolley carries them all. Things for later steps start hidden, transparent,
 * at scale 0 or off to the side.
 */
#include "game/birth_care/born_ward.h"

#include "engine/skeleton.h"

namespace game::born {
namespace {

constexpr Look kHidden{.visible = false};
constexpr std::array<Point, 4> kPillPlaces{{{70.8, 49.6}, {153.6, 55}, {138, 38.8}, {98.4, 40.6}}};

}  // namespace

Ward::Ward(Node* scene) {
  createSprite(scene, "baby_born_view_hospital_bg.png", kScreenCentre);
  addBeds(scene);
  addTrolley(scene);
  addMachines(scene);
  addCurtainAndClock(scene);
}

void Ward::addBeds(Node* scene) {
  createSprite(scene, "bed.png", {457.2, 377.7});
  cot = createSprite(scene, "babby_bed.png", {106.8, 320.9}, kHidden);
  // The baby is a child of the cot, so the single show() at the birth reveals both.
  createSprite(cot, "baby_boy.png", {82.8, 265});
  scene->add<Skeleton>({507.6, 0}, {}, "mom", 0.1)->setAnimation("breathing", Play::Loop);
  createSprite(scene, "mommy_right_hand.png", {513.6, 455.2});
  // Two pictures of the left hand exist from the start, and the birth swaps which one is visible.
  leftHand = createSprite(scene, "mommy_left_hand.png", {513.6, 455.2});
  leftHandAfterBirth = createSprite(scene, "mommy_girl_hand.png", {608.4, 449.8}, kHidden);
  blanket = createSprite(scene, "blanket_1.png", {465.6, 174.9});
  createSprite(scene, "bed_up.png", {457.2, 46.9});
}

void Ward::addTrolley(Node* scene) {
  // Starts at x = 130.8 - 500 = -369.2; sliding in by kSlideIn brings it to 130.8.
  toolPanel = createSprite(scene, "tabel_tray.png", Point{130.8, 196.5} - kSlideIn);
  // The only tool visible at the start, because it belongs to the first step.
  bpThumb = createSprite(toolPanel, "bp_machine_thumb.png", {240, 367.8});
  stethoscopeThumb = createSprite(toolPanel, "stethoscope_thumb.png", {220.8, 368.7}, kHidden);
  oxygenMaskThumb = createSprite(toolPanel, "oxygen_mask_thumb.png", {213.6, 359.7}, kHidden);
  thermometerThumb = createSprite(toolPanel, "thermometer_thumb.png", {228, 352.5}, kHidden);
  pillTray = createSprite(toolPanel, "Pill_and_tablets_tray.png", {223.2, 358.8}, kHidden);
  for (int pill = 0; pill < std::ssize(pills); ++pill) {
    // The places are in the tray's space. Index 0 gets picture 1, the same shift by one that
    // Hospital makes with its pill index.
    pills[pill] = createSprite(pillTray, numbered("Pill_and_tablets_%d.png", pill + 1), kPillPlaces[pill]);
  }
  waterGlassThumb = createSprite(toolPanel, "watter_glass_thumb.png", {223.2, 411}, kHidden);
  // Used by two steps. Its visibility is spelled out because it also needs a scale, which kHidden
  // does not set.
  injectionThumb = createSprite(toolPanel, "injection_5.png", {273.6, 361.5}, {.scale = 0.7, .visible = false});
  vial = createSprite(toolPanel, "injection_liquid_1.png", {147.6, 410.1}, kHidden);
  creamThumb = createSprite(toolPanel, "cream_thumb.png", {218.4, 361.5}, kHidden);
  ultrasoundThumb = createSprite(toolPanel, "ultra_sound_thumb.png", {217.2, 361.5}, kHidden);
}

void Ward::addMachines(Node* scene) {
  heartMonitor = createSprite(scene, "heartbit_machine.png", {153.6, 434.5}, kHidden);
  createSprite(heartMonitor, "heartbit_machine_light_on.png", {159.6, 27});
  // A child of the monitor, so its animation is seen only while the monitor is shown.
  heartMonitorScreen = createSprite(heartMonitor, "heartbit_machine_ani_1.png", {118.8, 110.9});
  creamPatch = createSprite(scene, "cream_ani_1.png", {514.8, 317.3}, kHidden);
  ultrasoundMachine = createSprite(scene, "ultra_sound_machine_1.png", Point{142.8, 601.2} - kSlideIn);
  // Rides in with the machine but stays transparent until scanTummy() fades it in.
  ultrasoundScan = createSprite(ultrasoundMachine, "ultra_sound_machine_image.png", {146.4, 112.7}, {.opacity = 0});
}

void Ward::addCurtainAndClock(Node* scene) {
  constexpr Point kPivot{194.4, 195.6};
  curtain = createSprite(scene, "certain_use.png", kCurtainOpen);
  clock = createSprite(scene, "clock.png", {384, 512.9}, {.scale = 0});
  // Both hands sit on one pivot, and their anchors near one end make them turn about it rather
  // than about their middles. Only this one is kept, since only it is turned.
  clockSweepHand = createSprite(clock, "line_2.png", kPivot, {.anchor = {{0.48, 0.09}}});
  createSprite(clock, "line_1.png", kPivot, {.anchor = {{0.11, 0.474}}});
}

}  // namespace game::born
