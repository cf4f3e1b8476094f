#pragma once

#include "game/birth_care/care_bedtime.h"
#include "game/birth_care/care_changing.h"
#include "game/birth_care/care_medicine.h"
#include "game/birth_care/care_nails.h"

namespace game {

/// Level 8: the chosen baby is looked after in the clinic.
class CareView final : public care::ToolCycle {
 public:
  static Scene createScene() { return std::make_unique<CareView>(); }
  CareView();

 private:
  // In play order, which is also back to front.
  care::Clinic clinic{this};
  care::Changing changing{*this, clinic, [this] { nails.begin(); }};
  care::Nails nails{*this, [this] { medicine.begin(); }};
  care::Medicine medicine{*this, clinic, [this] { bedtime.begin(); }};
  care::Bedtime bedtime{*this, clinic};
};

}  // namespace game
