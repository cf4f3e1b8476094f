/*
 * Moves a long road under an ambulance that stays near one place on the screen. The constructor
 * lays the pictures side by side in one layer and starts the timer once the ambulance has rolled
 * in; each tick shifts the layer until its end, and then the hospital stage begins.
 */
#include "game/birth_care/born_ride.h"

namespace game::born {
namespace {

constexpr int kRoadPictures = 3;
// With three pictures this is minus two screen widths, where the third one exactly fills the
// screen.
constexpr double kRoadEnd = -(kRoadPictures - 1) * kScreenSize.width;

}  // namespace

Ride::Ride(BornView& view) : scene(view) {
  roadLayer = scene.add<Layer>();
  for (int picture = 0; picture < kRoadPictures; ++picture) {
    createSprite(roadLayer, numbered("ambulance_bg_animation_%d.png", picture + 1), {picture * kScreenSize.width, 0},
                 {.anchor = Point{}});
  }
  ambulanceSkeleton = scene.add<Skeleton>({176.4, 150.5}, {}, "ambulance", 0.2);
  ambulanceSkeleton->setAnimation("drive", Play::Loop);

  scene.loopSound.start("Ambulance_sound.mp3");
  ambulanceSkeleton->run(moveTo({250, 150.54}, 1), [this] { scene.every(0.005, this, &Ride::scrollRoad); });
}

void Ride::scrollRoad() {
  roadLayer->setPosition(roadLayer->position() + Point{-1, 0});
  if (roadLayer->position().x <= kRoadEnd) arrive();
}

void Ride::arrive() {
  scene.loopSound.stop();
  // Without this, a further tick would still find the road past its end and arrive again.
  scene.cancel(this, &Ride::scrollRoad);
  ambulanceSkeleton->setToSetupPose();
  ambulanceSkeleton->setAnimation("drive", Play::Once, 0);
  BornView::changeStage(BornView::BirthStage::Hospital);
}

}  // namespace game::born
