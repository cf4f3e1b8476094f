/*
 * Lets the child colour a picture by dragging pencils from a panel. pick() chooses the pencil and
 * the start of the stroke, each carry() stamps dots from the new finger point back to
 * strokePrevPoint, and returnHome() puts the pencil back in the panel. The Done button leads to
 * finish(), which closes the board and arms the kisses.
 */
#include "game/household_play/playing_painting.h"

#include "engine/clip.h"
#include "engine/random.h"
#include "game/household_play/playing_view.h"

namespace game {
namespace {

struct Pencil {
  Point at;
  Colour penColour;
};

constexpr std::array<Pencil, 9> kPencils{{
    {{92, 46}, {153, 39, 177}},
    {{176, 48}, {49, 187, 68}},
    {{256, 46}, {223, 105, 1}},
    {{334, 48}, {1, 180, 207}},
    {{406, 48}, {118, 115, 250}},
    {{478, 48}, {234, 85, 84}},
    {{548, 48}, {237, 232, 2}},
    {{616, 48}, {255, 53, 233}},
    {{684, 48}, {83, 83, 83}},
}};

constexpr Point kPencilFromFinger{-60, -60};
// Paint comes out at the pencil's tip, not under the finger: with the finger at (400, 600) the
// pencil sprite is at (340, 540) and the dots fall at (270, 460).
constexpr Point kTipFromFinger{-130, -140};
constexpr int kDotOpacity = 20;

}  // namespace

PlayingPainting::PlayingPainting(PlayingView& room) : scene(room) {
  const Sprite* paintStencil = createSprite(this, "Paint_WhiteImg.png", kMiddle);
  Clip* paintClip = add<Clip>({}, {}, paintStencil, 0.2);
  // The canvas is a child of the clip, so paint shows only through the stencil. The frame and the
  // outline are added later, to lie over it.
  paintCanvas = paintClip->add<Canvas>(kScreenCentre, {}, kScreenSize);
  createSprite(this, "Paint_Frame.png", kMiddle);
  createSprite(this, "Paint_OutLine.png", kMiddle);
  createSprite(this, "Paint_Panel.png", {384, 70});
  for (int pen = 0; pen < std::ssize(kPencils); ++pen) {
    panelPencil.push_back(
        createSprite(this, numbered("Paint_PanelPencile%d.png", pen + 1), kPencils[pen].at, {.z = 2}));
    heldItem.push_back(createSprite(this, numbered("Paint_UsePencile%d.png", pen + 1), {}, {.z = 3, .visible = false}));
  }
  doneButton = createSprite(this, "PanelDone.png", {706, 824}, {.z = 2});
}

/// While the board grows or shrinks, the pencils are picked where they are at full size.
void PlayingPainting::pick() {
  for (int pen = 0; pen < std::ssize(kPencils); ++pen) {
    if (!panelPencil[pen]->contains(scene.touchPoint)) continue;
    audio().play("tap button.mp3");
    selectedPen = pen;
    dragFlag = true;
    // Without this the first dots would run back to where the last stroke ended.
    strokePrevPoint = scene.touchPoint;
  }
  if (scale() == 1 && doneButton->contains(scene.touchPoint)) finish();
}

void PlayingPainting::carry() {
  panelPencil[selectedPen]->hide();
  heldItem[selectedPen]->show();
  heldItem[selectedPen]->setPosition(scene.touchPoint + kPencilFromFinger);
  layDots(scene.touchPoint);
  strokePrevPoint = scene.touchPoint;
}

/// One faint dot on every unit of the way back to the point before, so that colour builds up with each pass.
void PlayingPainting::layDots(Point strokePoint) {
  const double length = distance(strokePoint, strokePrevPoint);
  if (length <= 1) return;
  std::vector<Canvas::Stamp> brushDots;
  // A move of 3.5 units gives dots 0, 1 and 2, at 0, 0.29 and 0.57 of the way back; the old point
  // itself gets none.
  for (int dot = 0; dot < int(length); ++dot) {
    brushDots.push_back({lerp(strokePoint, strokePrevPoint, dot / length) + kTipFromFinger, double(randomInt(0, 359))});
  }
  paintCanvas->stamp("dummy_dot.png", kPencils[selectedPen].penColour, kDotOpacity, brushDots);
}

void PlayingPainting::returnHome() {
  panelPencil[selectedPen]->show();
  heldItem[selectedPen]->hide();
  dragFlag = false;
}

void PlayingPainting::finish() {
  audio().play("tap button.mp3");
  run(delay(0.5), scaleTo(0, 0.2));
  // The board waits 0.5 s before it shrinks, so the button can be tapped again, but the next thumb
  // must be armed only once.
  if (!std::exchange(finished, true)) scene.arm(PlayStage::Kiss);
}

}  // namespace game
