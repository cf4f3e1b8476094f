/*
 * Runs the shopping loop: a wish is drawn, the child drags an item, and the bag either takes it
 * for its price or the visit ends for lack of money. Opacities hold the state: a picked thumb
 * means that an item is being carried, an armed copy is one that was wished for, and a used bubble
 * is a wish already drawn. Each purchase schedules the next wish, until the fifteenth brings the
 * celebration instead.
 */
#include "game/spa_shop/shopping_view.h"

#include "engine/random.h"
#include "game/spa_shop/earning_purse.h"
#include "game/spa_shop/earning_view.h"
#include "game/spa_shop/shopping_goods.h"

namespace game {
namespace {

enum GlobalOrder : unsigned {
  kPickedThumbOrder = 1,
  kBagOrder = 2,
  kWishOrder = 4,
  kHeldOrder = 4,
  kOhNoOrder = 5,
  kSparkleOrder = 10000
};

// Must not exceed the number of wishes, or popup_come would find none unused and redraw without
// end. With 18 wishes, 4 are still unused at the fifteenth draw.
constexpr int kPurchasesToWin = 15;
constexpr double kNextFrame = 0.00001;
constexpr Point kBag{570, 31.55};
constexpr Point kBagMouth{582.69, 164.06};

}  // namespace

Shopping_view::Shopping_view() : GuidedScene(4) {
  createSprite(this, "BG-shopping.png", kScreenCentre);
  shelves.addPages();
  createSprite(this, "Purse.png", {116.4, 831.1}, {.scale = 0.8});
  purseLabel = shop::createMoneyLabel(this, {105.6, 818.48}, 50);
  createSprite(this, "shopping_Character.png", {166.8, 355.15});
  createSlowEyeBlink(this, "close_eye_shopping.png", {165.6, 561.58});
  bagBack = createSprite(this, "shopping_bag.png", kBag);
  for (int item = 1; item <= std::ssize(shop::kItems); ++item) {
    heldItem.push_back(createSprite(this, numbered("use_shelf_%d.png", item), {20000, 535}));
  }
  bagFront = createSprite(this, "shopping_bag.png", kBag);
  shelves.addPageButtons();
  ohNoLayer = add<Layer>({}, {.scale = 0});
  ohNoMessage = createSprite(ohNoLayer, "pop-up_message.png", kScreenCentre);
  backButton = createSprite(ohNoLayer, "back_btn.png", {384, 375});
  for (int wish = 1; wish <= std::ssize(shop::kWishes); ++wish) {
    constexpr Look kUnthought{.z = 10, .scale = 0, .anchor = Point{0.1, 0.1}};
    thoughtBubble.push_back(createSprite(this, numbered("thought_%d.png", wish), {204, 707.61}, kUnthought));
    thoughtBubble.back()->setGlobalOrder(kWishOrder);
  }
  addFrameButtons({{54, 956.23}, {154, 956.23}, Point{254, 956.23}});
  nextButton->setScale(0);

  after(1, &Shopping_view::popup_come);
}

void Shopping_view::popup_come() {
  const int draw = randomInt(0, int(shop::kWishes.size()) - 1);
  Sprite* bubble = thoughtBubble[draw];
  // A wish drawn before is skipped by drawing again through the timer. Wishes need different
  // items, because a bought thumb cannot be picked a second time.
  if (bubble->opacity() == kUsed) return after(kNextFrame, &Shopping_view::popup_come);

  const shop::Wish& wish = shop::kWishes[draw];
  audio().play("popup_open.mp3");
  bubble->run(scaleTo(1, 0.5));
  bubble->setOpacity(kUsed);
  heldItem[wish.wantedItem - 1]->setOpacity(kArmed);
  if (wish.pagePulse) shelves.pulseNextPageButton();
}

void Shopping_view::touchBegan() {
  if (!touchLock) {
    shelves.touchPageButtons();
    if (const auto item = shelves.touchedItem()) return pick(*item);
  }
  // Stands outside the lock test because a refusal leaves touches locked. The layer must have
  // reached full size before the button answers.
  if (ohNoLayer->scale() == 1 && touched(backButton)) {
    audio().play("button_press.mp3");
    stage().replaceScene(earning_view::createScene());
  }
}

void Shopping_view::pick(int item) {
  heldIndex = item;
  Sprite* thumb = shelves.thumb(item);
  thumb->setGlobalOrder(kPickedThumbOrder);
  bagFront->setGlobalOrder(kBagOrder);
  held()->setGlobalOrder(kHeldOrder);
  // The thumb's position is relative to its page, which rests at {0, 0} while shown, so it serves
  // as a scene position too.
  held()->setPosition(thumb->position());
  held()->show();
  thumb->setOpacity(shop::kPicked);
  touchLock = true;
}

void Shopping_view::touchMoved() {
  if (!carrying()) return;
  held()->setPosition(touchPoint);
  // An item that was not wished for follows the finger past the bag and flies back on release. The
  // wished one is settled as soon as it overlaps the bag, with the finger still down.
  if (held()->opacity() != kArmed || !held()->overlaps(bagFront)) return;
  const int price = shop::kItems[heldIndex - 1].itemPrice;
  // Having exactly the price is enough: 15 buys the ball and leaves 0, while 10 leads to the
  // refusal.
  if (Total_amount < price) {
    refuse();
  } else {
    buy(price);
  }
}

void Shopping_view::touchEnded() {
  if (!carrying()) return;
  Sprite* thumb = shelves.thumb(heldIndex);
  held()->run(moveTo(thumb->position(), 0.5, Ease::BackInOut), vanish(), place(shop::kPutAway));
  // Longer than the 0.5 s flight, so the same copy cannot be picked while its old action is still
  // about to hide it.
  unlockAfter(0.6);
  thumb->setOpacity(shop::kOnShelf);
}

void Shopping_view::buy(int price) {
  audio().play("magical_stars.mp3");
  Total_amount -= price;
  shop::showMoney(purseLabel);
  // No longer kPicked, so carrying() turns false: further moves cannot buy again, and lifting the
  // finger does not send the item back.
  shelves.thumb(heldIndex)->setOpacity(shop::kBought);
  ++purchaseCount;

  add<ParticleEffect>({561.6, 122.59}, {.z = 1000}, "indication_particle.plist", 0.4)->setGlobalOrder(kSparkleOrder);
  bagFront->run(shop::wiggle());
  bagBack->run(shop::wiggle());
  held()->setPosition(kBagMouth);
  held()->run(jumpTo(kBagMouth, 50, 0.3), place(kBag), vanish());
  for (Sprite* bubble : thoughtBubble) {
    bubble->stopActions();
    bubble->run(scaleTo(0, 0.3));
  }

  praiseAfter(0.3);
  after(0.5, &Shopping_view::New_Panel_Object);
  after(1, &Shopping_view::popup_come);
  // The next wish comes at 1 s and grows for 0.5 s, so touches return just after it is fully open.
  unlockAfter(1.6);
}

void Shopping_view::New_Panel_Object() {
  if (purchaseCount == kPurchasesToWin) celebrate();
  audio().play("whoosh.mp3");
}

void Shopping_view::celebrate() {
  cancel(&GuidedScene::Touch_manage);
  // buy set this for 1 s and the celebration comes at 0.5 s, so it is stopped in time and no
  // sixteenth wish opens.
  cancel(&Shopping_view::popup_come);
  audio().play("win.mp3");
  add<ParticleEffect>({384, 900}, {}, "paperparticle.plist");
  shelves.putPageButtonsAway();
  bagFront->setPosition(shop::kPutAway);
  bagBack->setPosition(shop::kPutAway);
  nextButton->show();
  nextButton->run(delay(0.5), scaleTo(1, 0.5), repeat(10000, scaleTo(0.6, 0.5), scaleTo(0.7, 0.5)));
}

/// The lock that the pick set stays for the rest of the visit.
void Shopping_view::refuse() {
  // This includes the picked thumb, so carrying() turns false and touchEnded returns before it
  // would schedule an unlock.
  shelves.putAllOutOfReach();
  ohNoMessage->setGlobalOrder(kOhNoOrder);
  backButton->setGlobalOrder(kOhNoOrder);
  after(0.5, &Shopping_view::Popup_Open);
}

void Shopping_view::Popup_Open() {
  audio().play("pop_up_open.mp3");
  audio().play("oh_no.mp3");
  ohNoLayer->run(scaleTo(1, 0.5, Ease::BackOut));
}

}  // namespace game
