#pragma once

#include "game/birth_care/born_delivery.h"
#include "game/birth_care/born_view.h"
#include "game/birth_care/born_ward.h"

namespace game::born {

/// The child carries one tool after another from the trolley to the mother, and then draws the curtain.
class Hospital : public BornView::Script {
 public:
  explicit Hospital(BornView& view);
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

 private:
  enum class HospitalStage {
    BloodPressure,
    Stethoscope,
    OxygenMask,
    Thermometer,
    Pills,
    Water,
    InjectionFill,
    InjectionGive,
    Cream,
    Ultrasound,
    Curtain
  };

  struct DragStep {
    Sprite* Ward::*thumb;
    int armed = kArmed;
    /// Without one, the hand holds the picture of what it took.
    const char* inHand = nullptr;
    Point anchor{0.5, 0.5};
    double rotation = 0;
    Probe probe = kWholeTool;
    Point spot;
    Point snap;
    /// Called at the hit; gives what the tool does once it is at `snap`.
    Action (Hospital::*use)();
  };

  const DragStep& step() const;
  Sprite* thumb() const { return ward.*step().thumb; }
  /// What leaves the trolley while the tool is in the hand.
  Sprite* taken() const;

  void arm();
  void pickUp();
  void nextStep();
  void toolSwap();
  void sendTrolleyAway(Action then);
  Action backAndThen(void (Hospital::*closing)());
  Action praiseAt(Point at);
  Action praiseAtTarget();
  Action startLoop(const char* sound);
  Action stopLoop();
  /// From the moment the tool is in place. Its end silences every other effect too.
  void loopThenHush(const char* sound, double seconds);

  Action takeBloodPressure();
  Action listenToHeart();
  Action giveOxygen();
  Action takeTemperature();
  Action swallowPill();
  Action drinkWater();
  Action fillSyringe();
  void syringeFilled();
  Action giveInjection();
  Action spreadCream();
  Action scanTummy();
  void handOverToCurtain();

  BornView& scene;
  Ward ward;
  Delivery delivery{scene, ward};
  Sprite* dropTarget;
  HospitalStage current = HospitalStage::BloodPressure;
  bool dragging = false;
  int pillIndex = 1;
  EffectId breathingSoundId = EffectId::None;
};

}  // namespace game::born
