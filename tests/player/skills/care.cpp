/*
 * Plays this scene by following the hint hand, move after move.
 */
#include "player/skill.h"

namespace player {
namespace {

const Skill kCare("baby_clinic_care_view_bg.png", [](Child& child) { child.followHand(); });

}  // namespace
}  // namespace player
