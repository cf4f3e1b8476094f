#pragma once

#include <array>

#include "engine/skeleton.h"
#include "game/shell/sprites.h"

namespace game::care {

/// What differs between the boy and the girl.
struct Baby {
  const char* skeleton;
  const char* clothingSlot;
  const char* clothThumb;
  const char* clothInHand;
};

/// The room and the cot, with the chosen baby and all that lies under, on and around it.
struct Clinic {
  explicit Clinic(Node* scene);

  /// The smudges keep their boxes once they are rubbed away, and later tools aim at those.
  const Sprite* body() const { return dustSpots[0]; }
  const Sprite* face() const { return dustSpots[1]; }
  /// The baby laughs once and then plays "normal".
  void giggle(Play afterwards) const;

  const Baby& baby;
  Sprite* lamp;
  Sprite* diaperBackPiece;
  Sprite* diaperLeftPiece;
  Sprite* diaperRightPiece;
  Skeleton* babySkeleton;
  std::array<Sprite*, 2> noseDrips;
  Sprite* diaperFront;
  Sprite* mouthPacifier;
  std::array<Sprite*, 2> dustSpots;
  Sprite* dirtyDiaper;
};

}  // namespace game::care
