/*
 * Runs the jigsaw board, where thumbs wait in four slots and each has a hidden picture at its
 * place in the frame. pick() chooses a thumb, carry() moves it with the finger, and then either
 * snapIn() swaps it for the placed picture or returnHome() sends it back. selectedPiece and
 * dragFlag hold the drag between these calls, so carry() and returnHome() count on a pick() before
 * them. The ninth piece closes the board and arms the painting.
 */
#include "game/household_play/playing_jigsaw.h"

#include "game/household_play/playing_view.h"

namespace game {
namespace {

constexpr int kPieces = 9;
constexpr int kSlots = 4;
constexpr Point kFrame{326, 538};
constexpr std::array<Point, kSlots> kSlotPlaces{{{640, 720}, {628, 606}, {628, 470}, {642, 338}}};
constexpr std::array<Point, kPieces> kPiecePlaces{
    {{222, 390}, {362, 388}, {474, 390}, {330, 538}, {506, 518}, {474, 666}, {362, 686}, {224, 666}, {222, 518}}};

// Pieces 0, 4 and 8 share slot 0, while pieces 3 and 7 share slot 3.
Point pieceHome(int piece) {
  return kSlotPlaces[piece % kSlots];
}

}  // namespace

PlayingJigsaw::PlayingJigsaw(PlayingView& room) : scene(room) {
  createSprite(this, "Jigsaw_Frame.png", kFrame);
  createSprite(this, "Jigsaw_FrameImg.png", kFrame);
  for (int piece = 0; piece < kPieces; ++piece) {
    pieceThumb.push_back(createSprite(this, numbered("Jigsaw_ThumbPuzzle%d.png", piece + 1), pieceHome(piece),
                                      {.scale = piece < kSlots ? 1 : 0}));
    placedPiece.push_back(
        createSprite(this, numbered("Jigsaw_UsePuzzle%d.png", piece + 1), kPiecePlaces[piece], {.visible = false}));
  }
}

/// While the board is still growing, the pieces are picked where they will be at full size.
void PlayingJigsaw::pick() {
  for (int piece = 0; piece < kPieces; ++piece) {
    if (pieceThumb[piece]->opacity() != kAvailable || !pieceThumb[piece]->contains(scene.touchPoint)) continue;
    audio().play("tap button.mp3");
    selectedPiece = piece;
    dragFlag = true;
  }
}

void PlayingJigsaw::carry() {
  Sprite* held = pieceThumb[selectedPiece];
  held->setPosition(scene.touchPoint);
  held->setZ(20);
  if (centreSquareHit(held->box(), placedPiece[selectedPiece]->box())) snapIn();
}

void PlayingJigsaw::returnHome() {
  pieceThumb[selectedPiece]->setPosition(pieceHome(selectedPiece));
  pieceThumb[selectedPiece]->setZ(selectedPiece + 1);
  dragFlag = false;
}

void PlayingJigsaw::snapIn() {
  pieceThumb[selectedPiece]->setOpacity(kUsed);
  pieceThumb[selectedPiece]->hide();
  placedPiece[selectedPiece]->show();
  scene.stepPraise(kPiecePlaces[selectedPiece], 0);
  // Ends the drag in mid-touch, so lifting the finger later does not call returnHome().
  dragFlag = false;
  ThumbEnable();
  if (++placedCount < kPieces) return;
  run(delay(0.8), scaleTo(0, 0.3));
  scene.arm(PlayStage::Painting);
}

void PlayingJigsaw::ThumbEnable() {
  // Placing piece 3 brings out piece 7 in the same slot. After piece 5 would come 9, which does
  // not exist, so that slot stays empty.
  const int nextInSlot = selectedPiece + kSlots;
  if (nextInSlot < kPieces) pieceThumb[nextInSlot]->run(scaleTo(1, 0.2));
}

}  // namespace game
