// The turn that every tool takes: it is offered, picked up, carried to its target or let go, and put away.

#include "game/birth_care/bath_view.h"

namespace game {
namespace {

constexpr Spray kShowerSpray{.file = "Shower.plist", .nozzle = {27, 947}, .colour = {90, 190, 255}};

}  // namespace

using enum BathStage;

// Looks up what a stage needs: the waiting thumb, the picture in the hand, the target and the
// method to run on it. It is worked out afresh on each call because some answers change: the mop's
// target is the first puddle still wet, and null when all are dry.
BathView::Tool BathView::toolOf(BathStage stage) const {
  constexpr Point kShowerHead{-123, 43};
  constexpr Point kShowerHandle{0.46, 0.85};
  // Toys count from 1 and the arrays from 0, so toy 4 has index 3.
  const int toy = currentToy - 1;
  // clang-format off
  switch (stage) {
    case Mop:        return {mopThumb, "mop.png", firstWetPuddle(), &BathView::mop, Point{-21, -247}, {0.65, 0.76}};
    case Toys:       return {toyThumb[toy], tubToy[toy]->picture(), tubToy[toy], &BathView::dropToy};
    case SoapLiquid: return {soapLiquidThumb, "bubble_soap_liq.png", dropTarget, &BathView::pourSoapLiquid};
    case Shampoo:    return {shampooThumb, "shampoo_use_1.png", dropTarget, &BathView::pourShampoo};
    case HairRub:    return {rubHandThumb, "hand_2.png", hairShampoo, &BathView::rubHair, kWholeTool};
    case HairShower: return {showerThumb, "shower_use.png", hairFoam, &BathView::rinseHair, kShowerHead, kShowerHandle};
    case BodySoap:   return {soapThumb, "soap_use.png", bodyFoam, &BathView::soapBody};
    case BodyShower: return {secondShowerThumb, "shower_use.png", bodyFoam, &BathView::rinseBody, kShowerHead,
                             kShowerHandle};
    case Towel:      return {towelThumb, "towel_use.png", towelDrops, &BathView::dry, kWholeTool};
    case Powder:     return {powderThumb, "powder_use.png", towelDrops, &BathView::powder, kWholeTool};
    case Clothes:    return {clothesThumb, clothesThumb->picture(), towelDrops, &BathView::dress, kWholeTool};
    default:         return {};
  }
  // clang-format on
}

// The first match wins, with taps before tools. Only thumbs at kArmed react, so tools whose turn
// has not come or is over are passed by.
void BathView::touchBegan() {
  if (touchLock) return;
  if (touchedAt(coldTap, kArmed)) return runColdTap();
  if (touchedAt(hotTap, kArmed)) return runHotTap();
  if (touchedAt(coldTap, kArmedAgain)) return runColdTapAgain();
  // Toys is left out, since its tool depends on currentToy, which the last loop sets first.
  for (const BathStage stage :
       {Mop, SoapLiquid, Shampoo, HairRub, HairShower, BodySoap, BodyShower, Towel, Powder, Clothes}) {
    if (touchedAt(toolOf(stage).thumb, kArmed)) return pickUp(stage);
  }
  popBubbles();
  for (int toy = 1; toy <= 4; ++toy) {
    if (!touchedAt(toyThumb[toy - 1], kArmed)) continue;
    currentToy = toy;
    return pickUp(Toys);
  }
}

void BathView::pickUp(BathStage stage) {
  const Tool tool = toolOf(stage);
  audio().play("button_touch.mp3");
  // A toy counts as still to be played with until it has landed.
  take(tool.thumb, stage == Toys ? kArmed : kTaken);
  // Hiding leaves the opacity alone, which goes on recording whether the thumb is armed or taken.
  tool.thumb->hide();
  hold(tool.inHand, tool.probe, tool.anchor);
  if (stage == HairShower || stage == BodyShower) {
    startSpray(kShowerSpray);
    loopSound.start("shower_new_1.mp3");
  }
  dragFlag = stage;
}

void BathView::touchMoved() {
  if (!dragFlag) return;
  const Tool tool = toolOf(*dragFlag);
  // Carries the tool first, so that the touch test sees it at its new place.
  carry();
  // The mop works on any puddle, not only on the one that the hand shows.
  if (dragFlag == Mop || toolTouches(tool.target)) (this->*tool.use)();
}

void BathView::touchEnded() {
  if (!dragFlag) return;
  // Copied, because endDrag clears the flag while the flight home still needs the stage.
  const BathStage stage = *dragFlag;
  Sprite* thumb = toolOf(stage).thumb;
  audio().play("return_tool.mp3");
  endDrag();
  heldTool->run(flyHome(thumb), [=, this] {
    thumb->show();
    // Goes by the toys still left, so the hint may move to another toy than the one just dropped.
    if (stage == Toys) return offerNextToy();
    offer(stage);
  });
}

// Shared by letting go and by finishing the work. Once the flag is empty, touchMoved and
// touchEnded return at once, so a finished tool isn't sent home twice.
void BathView::endDrag() {
  dragFlag.reset();
  loopSound.stop();
  stopSpray();
}

void BathView::offer(BathStage stage) {
  const Tool tool = toolOf(stage);
  offerDrag(tool.thumb, tool.target);
}

// The stage is looked up again after the growth, so that the hint gets the target of that moment.
void BathView::growIn(BathStage stage) {
  toolOf(stage).thumb->run(scaleTo(1, 0.5, Ease::BackOut), [=, this] { offer(stage); });
}

void BathView::slideIn(BathStage stage) {
  toolOf(stage).thumb->run(moveBy({500, 0}, 0.5, Ease::BackOut), [=, this] { offer(stage); });
}

// Meant for the held tool: it flies to the thumb's place, then the thumb reappears and leaves by
// an action of its own. The sequence therefore ends without waiting for that. The lambda copies
// the leaving action, as the reference may be gone when it runs.
Action BathView::putAway(Sprite* thumb, const Action& leaving) const {
  return sequence(flyHome(thumb), [=] { thumb->run(appear(), leaving); });
}

Action BathView::shrinkAway(Sprite* thumb, const Action& then) const {
  return putAway(thumb, sequence(scaleTo(0, 0.5, Ease::BackIn), then));
}

// Undoes the 500 of slideIn; the follow-up runs on the thumb once it is out.
Action BathView::slideAway(Sprite* thumb, const Action& then) const {
  return putAway(thumb, sequence(moveBy({-500, 0}, 0.5, Ease::BackIn), then));
}

// A drop falls for 0.5 seconds and pauses for 0.3, so three drops take 2.4 seconds, the same as
// the fade-in and the delay below. Changing one of these means changing the others.
Action BathView::pour(const Pour& how, Sprite* onto) {
  const auto begin = [=, this] {
    heldTool->setPicture(how.picture);
    Sprite* pourDrop = createSprite(heldTool, "oil_bottle.png", how.firstDrop, {.rotation = how.dropRotation});
    pourDrop->run(repeat(3, appear(), moveBy(how.fall, 0.5), sound("Vimmo_drop.mp3"), vanish(), place(how.laterDrops),
                         delay(0.3)),
                  removeSelf());
    onto->run(fadeIn(2.4));
  };
  return sequence(begin, delay(2.4), [this] {
    cheer();
    chimeAndPraise();
  });
}

}  // namespace game
