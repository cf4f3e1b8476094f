/*
 * Feeds four chocolates to a mouth, in any order. arrive() slides the thumbs in, and
 * offerChocolates() makes one drag step for each chocolate that is left. Dropping a piece on the
 * mouth calls eat(), which takes it out of uneaten and offers the rest again, until the last one
 * calls eaten instead. What is in uneaten thus decides both what can be dragged and what pulses.
 */
#include "game/kitchen/chocolate.h"

#include <array>
#include <utility>

namespace game::cooking {
namespace {

constexpr std::array kChocolateXs{110.4, 300., 487.2, 670.8};
constexpr Hint kToMouth{{422.4, 180.28}, {98.4, 647.21}};

void stopPulse(Node* thumb) {
  thumb->stopActions();
  // A pulse stopped midway would leave the thumb smaller than full size.
  thumb->setScale(1);
}

}  // namespace

Chocolate::Chocolate(Kitchen& scene, Callback whenEaten) : kitchen(scene), eaten(std::move(whenEaten)) {
  for (int number = 1; const double x : kChocolateXs) {
    const Point home{x, 192};
    uneaten.push_back({.thumb = kitchen.addProp(numbered("Chocolate_thumb_%d.png", number++), home + kOffBelow),
                       .chocolateHome = home});
  }
  // The pieces come last, to be carried in front of every thumb.
  for (int number = 1; auto& sweet : uneaten) {
    sweet.piece = kitchen.addProp(numbered("Chocolate_use_%d.png", number++), {sweet.chocolateHome.x, 206}, kHidden);
  }
}

void Chocolate::arrive() {
  // The thumbs set off at 4 s, the hint and the pulse follow at 5, and the lock opens at 5.1.
  kitchen.run(delay(4), sound("panel_come.mp3"));
  for (const Sweet& sweet : uneaten) sweet.thumb->run(delay(4), slideTo(sweet.chocolateHome));
  kitchen.dragHintAfter(5, kToMouth.from, kToMouth.to);
  kitchen.after(5, this, &Chocolate::chocolate_blink);
  kitchen.unlockAfter(5.1);
  offerChocolates();
}

void Chocolate::chocolate_blink() {
  for (const Sweet& sweet : uneaten) {
    stopPulse(sweet.thumb);
    sweet.thumb->run(pulse(0.9, 1, 0.5));
  }
}

void Chocolate::offerChocolates() {
  // The thumb's return is an action due in the same frame as this timer. Actions go first, so it is not cut off.
  const auto pulseAgain = [this] { kitchen.after(0.5, this, &Chocolate::chocolate_blink); };
  std::vector<DragStep> toMouth;
  // Each callback copies its Sweet, because eat() erases from uneaten and could leave a reference
  // to an element dangling. The hint is given only while all four remain, so there is none after
  // the first bite.
  for (const Sweet& sweet : uneaten) {
    toMouth.push_back({.thumb = sweet.thumb,
                       .carried = {{sweet.piece, sweet.chocolateHome}},
                       .hitPoints = {{135.6, 667.04}, {169.2, 663.44}},
                       .hint = uneaten.size() == kChocolateXs.size() ? std::optional(kToMouth) : std::nullopt,
                       .taken = [sweet] { stopPulse(sweet.thumb); },
                       .letGo = pulseAgain,
                       .dropped = [this, sweet] { eat(sweet.piece); }});
  }
  chocolateStep.offerAnyOf(std::move(toMouth));
}

void Chocolate::eat(Sprite* piece) {
  std::erase_if(uneaten, [piece](const Sweet& sweet) { return sweet.piece == piece; });
  piece->setPosition({160.8, 637.3});
  kitchen.eatSweet({piece});
  kitchen.unlockAfter(1.3);
  if (uneaten.empty()) return eaten();
  offerChocolates();
}

}  // namespace game::cooking
