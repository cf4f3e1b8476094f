#pragma once

#include <span>
#include <vector>

#include "game/birth_care/care_clinic.h"
#include "game/birth_care/care_tool_cycle.h"

namespace game::care {

/// The baby wishes for two toys, drinks its milk, wishes for a pacifier, and the lamp is put out.
class Bedtime {
 public:
  Bedtime(ToolCycle& view, const Clinic& room);

  void begin();

 private:
  /// A table of numbered things, and the bubble in which the baby thinks of one.
  struct Choice {
    Choice(Node* scene, const char* thumbPattern, const char* usePattern, std::span<const Point> places);

    Sprite* wantedThumb() const { return thumbs[wanted - 1]; }
    std::string wantedPicture() const { return numbered(inUse, wanted); }
    void showWish(const Step& then = [] {}) const;

    const char* inUse;
    Sprite* bubble;
    Sprite* bubblePicture;
    Sprite* table;
    std::vector<Sprite*> thumbs;
    int wanted = 1;
  };

  void random_object_come();
  void offerToy();
  void giveToy(Sprite* givenToy);
  void bringMilk();
  void offerMilk();
  void feed();
  void wishForPacifier();
  void givePacifier();
  void putLampOut();

  ToolCycle& scene;
  const Clinic& clinic;
  std::array<Sprite*, 2> givenToys;
  Sprite* nightPicture;
  Sprite* milkThumb;
  Choice toys;
  Choice pacifiers;
  Sprite* dropTarget;
};

}  // namespace game::care
