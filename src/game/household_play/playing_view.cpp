/*
 * Runs the play room as a chain of activities. arm() lights a thumb, takeThumb() uses it up, and
 * the end of the activity it started arms the next: toy car, music, jigsaw, painting, kisses. A
 * new touch is also offered to a board that is showing, the jigsaw first, and moves go to the
 * board that holds something. The boards and the music keep a reference to this view so that they
 * can call arm() when they are done.
 */
#include "game/household_play/playing_view.h"

#include "engine/skeleton.h"

namespace game {
namespace {

constexpr std::array<Point, 5> kThumbPlaces{{{130, 78}, {268, 78}, {408, 78}, {546, 78}, {688, 78}}};

struct Kiss {
  Point at;
  double wait;
};

constexpr std::array<Kiss, 6> kKisses{{
    {{194, 800}, 0},
    {{134, 680}, 1},
    {{248, 682}, 2},
    {{586, 814}, 0},
    {{530, 684}, 1},
    {{630, 676}, 2},
}};

}  // namespace

PlayingView::PlayingView() : HouseholdScene(PlayingView_Hint, 8) {
  addRoom();
  jigsawLayer = add<PlayingJigsaw>({}, ActivityPopUp::kClosed, *this);
  paintLayer = add<PlayingPainting>({}, ActivityPopUp::kClosed, *this);
  addThumbs();
  addToyCar();
  music = add<PlayingMusic>({}, {.z = 1}, *this);
  addKisses();
  addFrame();
}

void PlayingView::addRoom() {
  createSprite(this, "PlaingView_BG.png", kScreenCentre);
  createSprite(this, "PlaingView_Chair.png", kScreenCentre);
  auto* girlSkeleton = add<Skeleton>({580, 312}, {}, "Mgirl", 0.2);
  girlSkeleton->setAnimation("normal", Play::Loop);
  auto* boySkeleton = add<Skeleton>({190, 320}, {}, "Mboy", 0.2);
  boySkeleton->setAnimation("normal", Play::Loop);
  boySkeleton->setSlotAlpha("diaper", 0);  // it would show over his shorts
}

void PlayingView::addThumbs() {
  for (int index = 0; index < std::ssize(mainThumb); ++index) {
    mainThumb[index] = createSprite(this, numbered("PlayingView_MainThumb%d.png", index + 1), kThumbPlaces[index],
                                    {.z = 1, .opacity = kUsed});
  }
  // Has to follow the loop, since arm() looks its thumb up in mainThumb.
  arm(PlayStage::ToyCar);
}

void PlayingView::addToyCar() {
  toyCar = createSprite(this, "PlaingView_Car1.png", {90, 260}, {.z = 1, .visible = false});
  toyCar->run(forever(animate({"PlaingView_Car2.png", "PlaingView_Car1.png"}, 0.2)));
}

void PlayingView::addKisses() {
  for (std::size_t index = 0; index < kissSprite.size(); ++index) {
    kissSprite[index] = createSprite(this, "PlaingView_Kiss.png", kKisses[index].at, {.z = 1, .opacity = 0});
  }
}

void PlayingView::arm(PlayStage activity) {
  // The opacity is what takeThumb() tests, so a thumb does not react until it is armed.
  thumbOf(activity)->setOpacity(kAvailable);
  thumbOf(activity)->run(pulse(0.85, 1, 0.3));
}

bool PlayingView::takeThumb(PlayStage activity) {
  Sprite* thumb = thumbOf(activity);
  if (!touchedAt(thumb, kAvailable)) return false;
  audio().play("tap button.mp3");
  thumb->stopActions();
  thumb->setOpacity(kUsed);
  return true;
}

void PlayingView::touchBegan() {
  if (takeThumb(PlayStage::ToyCar)) rideToyCar();
  if (takeThumb(PlayStage::Music)) music->playNextInstrument();
  if (takeThumb(PlayStage::Jigsaw)) jigsawLayer->open();
  if (takeThumb(PlayStage::Painting)) paintLayer->open();
  if (takeThumb(PlayStage::Kiss)) kiss();

  // A board opened by this same touch is not showing yet, because open() waits 0.3 s before
  // growing, so the tap on the thumb does not also pick something on the board.
  if (jigsawLayer->showing()) {
    jigsawLayer->pick();
  } else if (paintLayer->showing()) {
    paintLayer->pick();
  }
}

void PlayingView::touchMoved() {
  if (jigsawLayer->holding()) {
    jigsawLayer->carry();
  } else if (paintLayer->holding()) {
    paintLayer->carry();
  }
}

void PlayingView::touchEnded() {
  if (jigsawLayer->holding()) {
    jigsawLayer->returnHome();
  } else if (paintLayer->holding()) {
    paintLayer->returnHome();
  }
}

void PlayingView::rideToyCar() {
  audio().loop("ToyCarSound.mp3");
  toyCar->show();
  // Two rounds of 4 s, from x = 90 to 690 and back, with the car flipped for the return. The sound
  // loops until it is stopped at the end, and only then is the music armed.
  toyCar->run(repeat(2, moveBy({600, 0}, 2), flip(true), moveBy({-600, 0}, 2), flip(false)), vanish(), [this] {
    audio().stopAllEffects();
    arm(PlayStage::Music);
  });
}

void PlayingView::kiss() {
  for (std::size_t index = 0; index < kissSprite.size(); ++index) {
    // The last kisses start at 2 s and are gone at 2 + 1 + 2 + 1 = 6 s.
    kissSprite[index]->run(delay(kKisses[index].wait), fadeIn(1), delay(2), fadeOut(1));
  }
  run(delay(1), sound("KissSound.mp3"));
  sceneFinale(1);
}

}  // namespace game
