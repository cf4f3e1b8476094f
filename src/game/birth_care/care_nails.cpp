/*
 * Runs the nail cutting in a close-up layer that grows from scale 0 and shrinks back at the end.
 * The cutter is dragged once, to the first nail; after that the held tool stays out, moves from
 * stop to stop and is itself the thing to tap. stepCount is both the number of nails cut and the
 * index of the next one.
 */
#include "game/birth_care/care_nails.h"

namespace game::care {
namespace {

struct Finger {
  Point nail;
  Point cutterStop;
};

constexpr std::array<Finger, 4> kFingers{{
    {{239, 500}, {161, 437}},
    {{318, 469}, {230, 397}},
    {{397, 462}, {311, 395}},
    {{523, 510}, {433, 443}},
}};
constexpr const char* kOpenCutter = "nail_cutter_2.png";
constexpr const char* kClosedCutter = "nail_cutter_1.png";

}  // namespace

Nails::Nails(ToolCycle& view, Step then) : scene(view), finished(std::move(then)) {
  nailZoomLayer = scene.add<Layer>({}, {.scale = 0});
  createSprite(nailZoomLayer, "nail_cutter_bg_up.png", kScreenCentre);
  createSprite(nailZoomLayer, "nail_cutter_bg_back.png", kScreenCentre);
  createSprite(nailZoomLayer, "nail_cutter_hand.png", {437, 620});
  for (int index = 0; index < std::ssize(nails); ++index) {
    nails[index] = createSprite(nailZoomLayer, numbered("nail_%d.png", index + 1), kFingers[index].nail);
  }
  cutterThumb = scene.addThumb("nail_cutter_thumb.png", kLowSlot);
}

void Nails::begin() {
  nailZoomLayer->run(delay(0.5), scaleTo(1, 0.5, Ease::BackOut));
  cutterThumb->run(slideIn(), [this] { offerCutter(); });
}

void Nails::offerCutter() {
  // Landing ends the drag, so the cutter no longer follows the finger and can be moved by the
  // steps below.
  scene.awaitDrop({cutterThumb, kOpenCutter}, {nails.front(), [this] { moveToNextNail(); }});
}

void Nails::moveToNextNail() {
  scene.heldTool->run(moveTo(kFingers[stepCount].cutterStop, 0.5),
                      [this] { scene.awaitTap(scene.heldTool, [this] { cut(); }); });
}

void Nails::cut() {
  // The index is read before the count goes up, while the picture uses the new count: the first
  // cut takes nails[0] and shows "nail_1_cut.png".
  Sprite* nail = nails[stepCount++];
  audio().play("nail_clipper.mp3");
  scene.heldTool->setPicture(kClosedCutter);
  nail->setPicture(numbered("nail_%d_cut.png", stepCount));
  scene.sparkle(nail->position(), "defective_parti.plist");
  scene.heldTool->run(delay(0.5), [this] { finishNail(); });
}

void Nails::finishNail() {
  scene.chimeAndPraise();
  scene.heldTool->setPicture(kOpenCutter);
  // After the fourth cut stepCount is 4, which is past the last entry of kFingers, so the cutter
  // must go home instead.
  if (stepCount < std::ssize(nails)) return moveToNextNail();
  scene.heldTool->run(scene.flyHome(cutterThumb), [this] { close(); });
}

void Nails::close() {
  cutterThumb->show();
  nailZoomLayer->run(scaleTo(0, 0.5, Ease::BackIn));
  cutterThumb->run(delay(0.2), slideOut());
  finished();
}

}  // namespace game::care
