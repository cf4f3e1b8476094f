/*
 * Lets the child choose designs for the things in a room. Buttons on two pages lead to one choice
 * panel per category: open() slides the panel in, choose() puts the picture into the room, and
 * closePanel() brings back the buttons of the current page. currentCategory says whose thumbs
 * react to touches, and categoryPage which four buttons belong on the screen. A timer checks
 * whether each category has had a choice and then starts the finale.
 */
#include "game/household_play/room_decoration_view.h"

#include <algorithm>

namespace game {
namespace {

struct CategoryLayout {
  Point item;
  int itemZ;
  // In the panel's own space, since the thumbs are its children and slide in with it.
  Point thumbs[5];
};

constexpr CategoryLayout kLayouts[] = {
    {{352, 900}, 0, {{68, 66}, {154, 66}, {262, 72}, {364, 70}, {450, 68}}},  // mobile
    {{640, 884}, 0, {{64, 66}, {132, 70}, {228, 66}, {332, 68}, {450, 68}}},  // window
    {{666, 676}, 0, {{58, 76}, {142, 66}, {234, 64}, {332, 74}, {440, 66}}},  // toy
    {{92, 340}, 1, {{64, 66}, {148, 66}, {242, 64}, {332, 64}, {432, 66}}},   // lamp
    {{92, 190}, 0, {{66, 62}, {162, 64}, {254, 62}, {346, 62}, {436, 62}}},   // table
    {{362, 262}, 0, {{66, 64}, {152, 66}, {242, 64}, {336, 62}, {428, 62}}},  // rug
    {{610, 884}, 0, {{74, 66}, {155, 64}, {234, 62}, {334, 60}, {428, 58}}},  // curtains
    {{354, 550}, 0, {{70, 66}, {164, 66}, {256, 66}, {348, 66}, {440, 66}}},  // cot
};

constexpr std::size_t kPageLength = 4;
constexpr Point kButtonPlaces[kPageLength] = {{194, 84}, {320, 84}, {442, 84}, {576, 84}};
constexpr int kArrowOn = 255;
constexpr int kArrowOff = 150;

std::string itemPicture(int category, int choice) {
  // Filled in two rounds: the inner call sets the category and leaves the second %d for the
  // choice, so category 3 and choice 2 give RoomDecorationUseItem3_2.png.
  return numbered(numbered("RoomDecorationUseItem%d_%d.png", category), choice);
}

Action dip() {
  return sequence(scaleTo(0.85, 0.2), scaleTo(1, 0.2));
}

Action scaleSoon(double scale) {
  // Scaling over 0 s is a jump. The half second before it leaves time for dip(), which takes 0.4
  // s.
  return sequence(delay(0.5), scaleTo(scale, 0));
}

}  // namespace

RoomDecorationView::RoomDecorationView() : HouseholdScene(RoomDecoration_Hint, 1) {
  createSprite(this, "RoomDecoration_BG.png", kScreenCentre);
  for (std::size_t index = 0; index < categories.size(); ++index) {
    DecorCategory& category = categories[index];
    category.number = int(index) + 1;
    category.roomItem = createSprite(this, itemPicture(category.number, 1), kLayouts[index].item,
                                     {.z = kLayouts[index].itemZ, .visible = false});
    category.categoryButton =
        createSprite(this, numbered("RoomDecoration_Button%d.png", category.number), kButtonPlaces[index % kPageLength],
                     {.scale = index < kPageLength ? 1. : 0.});
  }
  pageNextArrow = createSprite(this, "RoomDecoration_NextBtn.png", {708, 58});
  pagePrevArrow = createSprite(this, "RoomDecoration_PrvBtn.png", {84, 66}, {.opacity = kArrowOff});
  for (DecorCategory& category : categories) addChoicePanel(category);
  doneButton = createSprite(this, "PanelDone.png", {624, 142}, {.scale = 0.7, .visible = false});
  addFrame();
  every(0.2, &RoomDecorationView::CheckViewComplete);
}

void RoomDecorationView::addChoicePanel(DecorCategory& category) {
  category.choicePanel = createSprite(this, "RoomDecoration_Panel.png", {390, -800});
  const std::string thumbs = numbered("RoomDecoration_Thumb%d_%d.png", category.number);
  for (int choice = 1; choice <= 5; ++choice) {
    category.choiceThumb[choice - 1] =
        createSprite(category.choicePanel, numbered(thumbs, choice), kLayouts[category.number - 1].thumbs[choice - 1]);
  }
}

std::span<RoomDecorationView::DecorCategory> RoomDecorationView::page(int number) {
  // Page 1 covers categories[4] to categories[7]. The number must be 0 or 1, as a subspan() past
  // the end of the array is undefined behaviour.
  return std::span(categories).subspan(number * kPageLength, kPageLength);
}

void RoomDecorationView::touchBegan() {
  if (touchedAt(pageNextArrow, kArrowOn)) {
    turnPage(pageNextArrow, pagePrevArrow, 1);
  } else if (touchedAt(pagePrevArrow, kArrowOn)) {
    turnPage(pagePrevArrow, pageNextArrow, 0);
  }
  for (DecorCategory& category : categories) {
    // A button that is still growing or dipping ignores the tap.
    if (touched(category.categoryButton) && !category.categoryButton->runsAction()) open(category);
  }
  if (touched(doneButton) && doneButton->visible()) closePanel();
  for (int choice = 1; choice <= 5; ++choice) {
    const Sprite* thumb = currentCategory->choiceThumb[choice - 1];
    // The chosen thumb dips for ever, so tapping it again does nothing, while the other four can
    // still replace it.
    if (touched(thumb) && !thumb->runsAction()) choose(*currentCategory, choice);
  }
}

void RoomDecorationView::turnPage(Sprite* arrow, Sprite* otherArrow, int toPage) {
  audio().play("tap button.mp3");
  arrow->run(dip());
  arrow->setOpacity(kArrowOff);
  otherArrow->setOpacity(kArrowOn);
  audio().play("Tool Entry & Exit 1.mp3");
  // The old page is put away before categoryPage changes, as the number is needed to find its
  // buttons.
  for (DecorCategory& category : page(categoryPage)) {
    category.categoryButton->stopActions();  // it may still be growing from the turn before
    category.categoryButton->setScale(0);
  }
  categoryPage = toPage;
  for (DecorCategory& category : page(categoryPage)) category.categoryButton->run(scaleTo(1, 0.2));
}

void RoomDecorationView::open(DecorCategory& category) {
  // Touches stay off until the panel has arrived: it starts at 0.5 s and takes 0.7, so it is in
  // place at 1.2 s, before input returns and the Done button appears at 1.5 s.
  input().setEnabled(false);
  after(1.5, &RoomDecorationView::TouchEnable);
  audio().play("tap button.mp3");
  category.categoryButton->run(dip());
  currentCategory = &category;
  for (DecorCategory& each : categories) each.categoryButton->run(scaleSoon(0));
  for (Sprite* arrow : {pageNextArrow, pagePrevArrow}) arrow->run(scaleSoon(0));
  doneButton->run(delay(1.5), appear());
  category.choicePanel->run(delay(0.5), moveTo({390, 68}, 0.7));
}

void RoomDecorationView::TouchEnable() {
  input().setEnabled(true);
}

void RoomDecorationView::choose(DecorCategory& category, int choice) {
  category.roomItem->show();
  category.roomItem->setPicture(itemPicture(category.number, choice));
  stepPraise(category.roomItem->position(), 0);
  for (Sprite* thumb : category.choiceThumb) {
    // Stopping a dip midway can leave the thumb anywhere between 0.85 and 1, so the scale is set
    // back.
    thumb->stopActions();
    thumb->setScale(1);
  }
  category.choiceThumb[choice - 1]->run(forever(dip()));
  category.categoryDone = true;
}

void RoomDecorationView::closePanel() {
  doneButton->hide();
  audio().play("tap button.mp3");
  // The closed panels move too, but they only go from y = -800 to -900 or stay there.
  for (DecorCategory& category : categories) category.choicePanel->run(delay(0.5), moveTo({390, -900}, 0.7));
  for (DecorCategory& category : page(categoryPage)) category.categoryButton->run(scaleSoon(1));
  for (Sprite* arrow : {pageNextArrow, pagePrevArrow}) arrow->run(scaleSoon(1));
}

void RoomDecorationView::CheckViewComplete() {
  if (!std::ranges::all_of(categories, &DecorCategory::categoryDone)) return;
  // Without this the timer would ask for the finale again every 0.2 s.
  cancel(&RoomDecorationView::CheckViewComplete);
  sceneFinale(0.5);
}

}  // namespace game
