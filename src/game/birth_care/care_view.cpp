/*
 * Adds the held tool, hint hand and buttons before the changing stage begins.
 */
#include "game/birth_care/care_view.h"

namespace game {

CareView::CareView() : ToolCycle(9, "okicon.plist") {
  addHeldTool();
  addHintHand();
  addFrameButtons({{600, 927.38}, {700, 927.38}, Point{700, 827.38}});
  changing.begin();
}

}  // namespace game
