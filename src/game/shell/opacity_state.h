#pragma once

namespace game {

/// The usual codes of a sprite whose opacity is its state. On screen they all look the same.
enum OpacityState : int { kIdle = 255, kArmed = 254, kTaken = 253, kArmedAgain = 252, kTakenAgain = 251 };

/// The codes of things that can be touched from the start: the next button, the cards, the household's things.
enum Availability : int { kAvailable = 255, kUsed = 254 };

}  // namespace game
