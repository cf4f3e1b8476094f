// The turn that every tool takes: it is offered, picked up, carried to its target or let go, and put away.

#include "game/birth_care/bath_view.h"

namespace game {
namespace {

constexpr Point kMopHead{-21, -247};
constexpr Point kMopHandle{0.65, 0.76};
constexpr Point kShowerHead{-123, 43};
constexpr Point kShowerHandle{0.46, 0.85};
constexpr Spray kShowerSpray{.file = "Shower.plist", .nozzle = {27, 947}, .colour = {90, 190, 255}};

}  // namespace

using enum BathStage;

// Adds what goes with the room, then offers the cold tap. From there on, the end of each step
// offers the next, so this is the call that sets the whole chain going.
BathView::BathView() : ToolScene(7, "Back_Level_Button.plist") {
  addHeldTool(2);
  dropTarget = createMarker(this, {}, 2);
  bathBubbles = add<Node>();
  addHintHand();
  addFrameButtons(kButtonsTopRight);
  offerTap(room.coldTap);
}

// Describes a stage's tool for the methods below, which keep no tool between calls. A tool without
// a special probe or anchor leaves that field at its default. The result holds plain pointers to
// nodes, and the method in use takes no arguments: it finds its target for itself.
BathView::Tool BathView::toolOf(BathStage stage) const {
  // Valid only for the Toys case, and only after touchBegan has set currentToy, which runs from 1
  // to 4.
  const int toy = currentToy - 1;
  // clang-format off
  switch (stage) {
    case Mop:
      return {.thumb = room.mopThumb, .inHand = "mop.png", .probe = kMopHead, .anchor = kMopHandle,
              .target = firstWetPuddle(), .use = &BathView::mop};
    // The hand holds the picture of the toy in the tub, not that of its thumb on the table.
    case Toys:
      return {.thumb = room.toyThumb[toy], .inHand = room.tubToy[toy]->picture(),
              .target = room.tubToy[toy], .use = &BathView::dropToy};
    // This stage and Shampoo share one marker as target, so it has to be moved to the right spot
    // before either is offered, as startSoapLiquid does.
    case SoapLiquid:
      return {.thumb = room.soapLiquidThumb, .inHand = "bubble_soap_liq.png",
              .target = dropTarget, .use = &BathView::pourSoapLiquid};
    case Shampoo:
      return {.thumb = room.shampooThumb, .inHand = "shampoo_use_1.png",
              .target = dropTarget, .use = &BathView::pourShampoo};
    case HairRub:
      return {.thumb = room.rubHandThumb, .inHand = "hand_2.png", .probe = kWholeTool,
              .target = room.hairShampoo, .use = &BathView::rubHair};
    case HairShower:
      return {.thumb = room.showerThumb, .inHand = "shower_use.png", .probe = kShowerHead, .anchor = kShowerHandle,
              .target = room.hairFoam, .use = &BathView::rinseHair};
    case BodySoap:
      return {.thumb = room.soapThumb, .inHand = "soap_use.png",
              .target = room.bodyFoam, .use = &BathView::soapBody};
    case BodyShower:
      return {.thumb = room.secondShowerThumb, .inHand = "shower_use.png", .probe = kShowerHead,
              .anchor = kShowerHandle, .target = room.bodyFoam, .use = &BathView::rinseBody};
    // This and the next two stages aim at the drops on the baby, which takeBabyOut shows.
    case Towel:
      return {.thumb = room.towelThumb, .inHand = "towel_use.png", .probe = kWholeTool,
              .target = room.towelDrops, .use = &BathView::dry};
    case Powder:
      return {.thumb = room.powderThumb, .inHand = "powder_use.png", .probe = kWholeTool,
              .target = room.towelDrops, .use = &BathView::powder};
    case Clothes:
      return {.thumb = room.clothesThumb, .inHand = room.clothesThumb->picture(), .probe = kWholeTool,
              .target = room.towelDrops, .use = &BathView::dress};
    default:
      return {};
  }
  // clang-format on
}

void BathView::touchBegan() {
  // Set while a step plays out, so that a second touch can't start another one on top of it.
  if (touchLock) return;
  if (touchedAt(room.coldTap, kArmed)) return runColdTap();
  if (touchedAt(room.hotTap, kArmed)) return runHotTap();
  // The cold tap is asked about twice, as its second turn has another armed opacity and another
  // method.
  if (touchedAt(room.coldTap, kArmedAgain)) return runColdTapAgain();
  for (const BathStage stage :
       {Mop, SoapLiquid, Shampoo, HairRub, HairShower, BodySoap, BodyShower, Towel, Powder, Clothes}) {
    if (touchedAt(toolOf(stage).thumb, kArmed)) return pickUp(stage);
  }
  // Reached by a touch that hit no tap and no tool of the list. Without bubbles it does nothing.
  popBubbles();
  for (int toy = 1; toy <= 4; ++toy) {
    if (!touchedAt(room.toyThumb[toy - 1], kArmed)) continue;
    // Must precede pickUp, whose toolOf call reads it.
    currentToy = toy;
    return pickUp(Toys);
  }
}

void BathView::pickUp(BathStage stage) {
  const Tool tool = toolOf(stage);
  audio().play("button_touch.mp3");
  // A toy counts as still to be played with until it has landed.
  take(tool.thumb, stage == Toys ? kArmed : kTaken);
  tool.thumb->hide();
  hold(tool.inHand, tool.probe, tool.anchor);
  if (stage == HairShower || stage == BodyShower) {
    startSpray(kShowerSpray);
    loopSound.start("shower_new_1.mp3");
  }
  // From here on touchMoved and touchEnded respond. An empty flag means that no tool is in the
  // hand.
  dragFlag = stage;
}

// The tool's method runs anew on each move that touches the target, so it has to cope with many
// calls in one drag or call endDrag on the first, as dropToy does.
void BathView::touchMoved() {
  if (!dragFlag) return;
  const Tool tool = toolOf(*dragFlag);
  carry();
  // The mop works on any puddle, not only on the one that the hand shows.
  if (dragFlag == Mop || toolTouches(tool.target)) (this->*tool.use)();
}

// Handles a tool let go before its work was done: it flies back, its thumb shows again and the
// same stage is offered once more. After a finished job the flag is already empty and nothing
// happens.
void BathView::touchEnded() {
  if (!dragFlag) return;
  const BathStage stage = *dragFlag;
  Sprite* thumb = toolOf(stage).thumb;
  audio().play("return_tool.mp3");
  endDrag();
  heldTool->run(flyHome(thumb), [=, this] {
    thumb->show();
    if (stage == Toys) return offerNextToy();
    offer(stage);
  });
}

// Stops the loop and the spray whatever the tool was, so callers needn't know which of them it had
// started.
void BathView::endDrag() {
  dragFlag.reset();
  loopSound.stop();
  stopSpray();
}

void BathView::offer(BathStage stage) {
  const Tool tool = toolOf(stage);
  offerDrag(tool.thumb, tool.target);
}

void BathView::growIn(BathStage stage) {
  toolOf(stage).thumb->run(scaleTo(1, 0.5, Ease::BackOut), [=, this] { offer(stage); });
}

// Brings a thumb parked at x -412 to 88, then offers it.
void BathView::slideIn(BathStage stage) {
  toolOf(stage).thumb->run(moveBy({500, 0}, 0.5, Ease::BackOut), [=, this] { offer(stage); });
}

// Builds an action and runs nothing yet. The thumb must reappear first, since pickUp hid it and
// its leaving would go unseen.
Action BathView::putAway(Sprite* thumb, const Action& leaving) const {
  return sequence(flyHome(thumb), [=] { thumb->run(appear(), leaving); });
}

// Reverses growIn. The follow-up belongs to the thumb's own action, so it starts after the
// half-second shrink and not when the held tool gets home.
Action BathView::shrinkAway(Sprite* thumb, const Action& then) const {
  return putAway(thumb, sequence(scaleTo(0, 0.5, Ease::BackIn), then));
}

Action BathView::slideAway(Sprite* thumb, const Action& then) const {
  return putAway(thumb, sequence(moveBy({-500, 0}, 0.5, Ease::BackIn), then));
}

// Clapping once goes back to breathing, while looped clapping lasts until another animation is
// set. The queueing has to come second, because setAnimation takes over the track.
void BathView::cheer(Play clapping) {
  room.babySkeleton->setAnimation("clap", clapping);
  if (clapping == Play::Once) room.babySkeleton->queueAnimation("breathing", Play::Loop);
  after(0.1, &GuidedScene::laugh);
}

// Makes the action for one pouring. The work sits in the lambda so that the picture changes when
// the action gets there, not when it is put together. The poured picture stays on the held tool,
// so the caller puts back the other one, as pourSoapLiquid does.
Action BathView::pour(const Pour& how, Sprite* onto) {
  const auto begin = [=, this] {
    heldTool->setPicture(how.picture);
    Sprite* pourDrop = createSprite(heldTool, "oil_bottle.png", how.firstDrop, {.rotation = how.dropRotation});
    // Each round lasts 0.5 + 0.3 seconds, and three rounds fill the 2.4 seconds of fade and delay.
    // The first drop starts where it was created, the later ones at the place set here.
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
