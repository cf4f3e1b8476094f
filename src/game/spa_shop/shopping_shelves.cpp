/*
 * Lays the goods out on three layers that slide sideways, and finds the item or page button under
 * a touch. Opacity doubles as state for thumbs and buttons alike, so changing a value for looks
 * also changes what can be touched. addPages and addPageButtons must both have run before touches
 * are passed on.
 */
#include "game/spa_shop/shopping_shelves.h"

#include "game/spa_shop/shopping_goods.h"

namespace game::shop {
namespace {

// Keeps the page number in range: on page 1 the previous button is at 100, fails the test for kOn,
// and turnTo(0) is not reached. The last page does the same for the next button.
enum PageButtonState : int { kOn = 255, kOff = 100 };

constexpr std::array kShelfPictures{"shelf.png", "shelf_2.png", "shelf_3.png"};
constexpr Point kShown{0, 0};
constexpr Point kWaiting{768, 0};
constexpr Point kGoneLeft{-1268, 0};
constexpr Point kGoneRight{770, 0};

}  // namespace

void Shelves::addPages() {
  for (std::size_t page = 0; page < shelfLayer.size(); ++page) {
    shelfLayer[page] = scene.add<Layer>(page == 0 ? kShown : kWaiting);
    createSprite(shelfLayer[page], kShelfPictures[page], {462, 550.76});
  }
  for (int number = 1; const Item& item : kItems) {
    itemThumb.push_back(createSprite(shelfLayer[item.shelf - 1], numbered("shelf_%d_thumb.png", number++), item.place));
  }
}

void Shelves::addPageButtons() {
  nextPageButton = createSprite(&scene, "next_btn_shopping.png", {715.2, 48.68});
  previousPageButton = createSprite(&scene, "previous_btn.png", {420, 48.68});
  lightPageButtons();
}

std::optional<int> Shelves::touchedItem() const {
  for (int item = 1; item <= std::ssize(kItems); ++item) {
    if (kItems[item - 1].shelf == shelfPage && scene.touchedAt(thumb(item), kOnShelf)) return item;
  }
  return std::nullopt;
}

void Shelves::putAllOutOfReach() {
  for (Sprite* each : itemThumb) each->setOpacity(kOutOfReach);
}

void Shelves::touchPageButtons() {
  if (scene.touchedAt(nextPageButton, kOn)) {
    pageButtonUsed = true;
    nextPageButton->stopActions();
    // Stopping the pulse can leave the button at any size between 0.9 and 1.
    nextPageButton->setScale(1);
    turnTo(shelfPage + 1);
  } else if (scene.touchedAt(previousPageButton, kOn)) {
    turnTo(shelfPage - 1);
  }
}

void Shelves::pulseNextPageButton() {
  if (!pageButtonUsed) nextPageButton->run(pulse(0.9, 1, 0.5));
}

void Shelves::putPageButtonsAway() {
  nextPageButton->setPosition(kPutAway);
  previousPageButton->setPosition(kPutAway);
}

// Lower pages wait on the left and higher ones on the right. From 1 to 2, page 1 goes to -1268 and
// page 2 comes from 768; going back, page 2 leaves to 770. The lock of 1.1 s outlasts the 1 s
// slide.
void Shelves::turnTo(int page) {
  audio().play("button_press.mp3");
  scene.touchLock = true;
  scene.unlockAfter(1.1);
  shelfLayer[shelfPage - 1]->run(moveTo(page > shelfPage ? kGoneLeft : kGoneRight, 1, Ease::BackInOut));
  shelfLayer[page - 1]->run(moveTo(kShown, 1, Ease::BackInOut));
  shelfPage = page;
  lightPageButtons();
}

void Shelves::lightPageButtons() {
  previousPageButton->setOpacity(shelfPage > 1 ? kOn : kOff);
  nextPageButton->setOpacity(shelfPage < std::ssize(shelfLayer) ? kOn : kOff);
}

}  // namespace game::shop
