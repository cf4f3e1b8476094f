#pragma once

namespace game {

/// Asks the host for an interstitial, and fades to the first scene of level `LEVELNO`.
void startLevel();
/// Fades from the choice of boy or girl to the activity that `LEVEL` names.
void startChosenBabyActivity();

}  // namespace game
