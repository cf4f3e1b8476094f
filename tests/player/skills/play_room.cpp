/*
 * Plays the play room: the jigsaw, the colouring picture, and the room itself, where the pulsing
 * thumb is tapped. A pop-up's frame decides which of them is on. Targets inside a pop-up are given
 * in the board's own space and turned into screen points through its node, so they are used only
 * once `boardAtRest` has found it at full size.
 */
#include "engine/assets.h"
#include "player/skill.h"

namespace player {
namespace {

/// The middles of the cells in the jigsaw's faint picture, piece by piece.
constexpr Point kCells[] = {{200, 388}, {340, 388}, {480, 388}, {340, 528}, {480, 528},
                            {480, 668}, {340, 668}, {200, 668}, {200, 528}};

// The values are the numbers in the names of the panel's pencil pictures, so they start at 1 and
// their order matters.
enum Pencil { kPurple = 1, kGreen, kOrange, kBlue, kViolet, kRed, kYellow, kPink };

struct Patch {
  Pencil pencil;
  Box area;
};

/// From the top down, as a pencil also marks whatever it passes on its way up from the panel.
constexpr Patch kPatches[] = {
    {kBlue, {500, 725, 610, 790}},   {kYellow, {155, 690, 245, 775}}, {kViolet, {185, 525, 583, 668}},
    {kYellow, {356, 570, 412, 630}}, {kPink, {235, 385, 533, 505}},   {kOrange, {376, 385, 392, 535}},
    {kRed, {172, 335, 244, 395}},    {kPurple, {524, 335, 596, 395}}, {kGreen, {150, 272, 618, 312}},
};

/// Where the tip is drawn in a held pencil's picture, from its middle.
constexpr Point kPencilTip{-70, -80};
constexpr double kHatchGap = 4;

/// Pop-ups are played once they have stopped growing.
const Node* boardAtRest(Child& child, std::string_view knownBy) {
  // The wait lets frames pass, so the picture is looked up afterwards: the pop-up may have closed
  // meanwhile. Null means try again at the next call.
  child.wait(0.4);
  const Sprite* thing = see(knownBy);
  return thing && thing->parent()->scale() == Scale(1) ? thing->parent() : nullptr;
}

void placePiece(Child& child, const Node* board) {
  // A piece that is no longer loose is not found, and the next call draws another.
  const int piece = child.choose(1, 9);
  if (const Sprite* loose = see(numbered("Jigsaw_ThumbPuzzle%d", piece))) {
    child.drag(middleOf(loose), board->toScreen()(kCells[piece - 1]));
  }
}

void colourIn(Child& child, const Node* board, const Patch& patch) {
  child.press(middleOf(see(numbered("Paint_PanelPencile%d", patch.pencil))));
  child.rub(1);
  const Sprite* pencil = see("Paint_UsePencile");
  if (!pencil) return;
  // The pencil is held away from its tip, so the gap is measured once and added to each target.
  // From here on the stroke is planned for the tip, not the finger.
  const Point fingerFromTip = board->fromScreen(*child.finger()) - (pencil->position() + kPencilTip);
  const auto fingerFor = [&](Point tip) { return board->toScreen()(tip + fingerFromTip); };
  const Box& area = patch.area;
  // Starts below the patch in its middle column, so the tip enters from underneath.
  child.moveTo(fingerFor({area.centre().x, kScreenBox.bottom}));
  bool onTheLeft = true;
  // Each step crosses to the other side one gap higher. The green patch, from 272 to 312, gets 11
  // such points.
  for (double y = area.bottom; y <= area.top; y += kHatchGap, onTheLeft = !onTheLeft) {
    child.moveTo(fingerFor({onTheLeft ? area.left : area.right, y}));
  }
  child.glideTo(fingerFor(area.centre()));
  child.lift();
}

void colourPicture(Child& child, const Node* board) {
  for (const Patch& patch : kPatches) {
    // Without the done button the picture is no longer open, and the remaining patches are
    // dropped.
    if (!see("PanelDone.png")) return;
    colourIn(child, board, patch);
  }
  if (const Sprite* done = see("PanelDone.png")) child.tap(done);
  child.wait(0.8);
}

// The thumb to tap is the one whose scale has changed after a quarter of a second. If none has,
// nothing is tapped and the next call looks again.
void tapPulsingThumb(Child& child) {
  const auto thumbs = seeAll("PlayingView_MainThumb");
  std::vector<Scale> before;
  for (const Sprite* thumb : thumbs) before.push_back(thumb->scale());
  child.wait(0.25);
  for (std::size_t index = 0; index < thumbs.size(); ++index) {
    if (thumbs[index]->scale() == before[index]) continue;
    child.tap(thumbs[index]);
    child.wait(1.2);
    return child.atStep();
  }
}

const Skill playRoom("PlaingView_BG.png", [](Child& child) {
  if (see("Jigsaw_Frame.png")) {
    if (const Node* board = boardAtRest(child, "Jigsaw_Frame.png")) placePiece(child, board);
  } else if (see("Paint_Frame.png")) {
    if (const Node* board = boardAtRest(child, "Paint_Frame.png")) colourPicture(child, board);
  } else {
    tapPulsingThumb(child);
  }
});

}  // namespace
}  // namespace player
