#pragma once

#include "game/birth_care/born_view.h"
#include "game/birth_care/born_ward.h"

namespace game::born {

/// The curtain closes, a clock goes round, and when it opens again the baby is there.
class Delivery {
 public:
  Delivery(BornView& view, const Ward& room) : scene(view), ward(room) {}

  void offerCurtain();
  void touchBegan();

 private:
  void curtainClosed();
  void birth();

  BornView& scene;
  const Ward& ward;
  EffectId tickSoundId = EffectId::None;
};

}  // namespace game::born
