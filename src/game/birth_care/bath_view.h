#pragma once

#include <optional>
#include <string>

#include "game/birth_care/bath_room.h"
#include "game/shell/tool_scene.h"

namespace game {

enum class BathStage {
  ColdTap = 1,
  HotTap,
  ColdTapAgain,
  Mop,
  Toys,
  SoapLiquid,
  Bubbles,
  Shampoo,
  HairRub,
  HairShower,
  BodySoap,
  BodyShower,
  Towel,
  Powder,
  Clothes,
};

/// Level 6: the chosen baby is bathed, dried and dressed. The stage in play is the one whose tap or thumb is armed.
class BathView final : public ToolScene {
 public:
  static Scene createScene() { return std::make_unique<BathView>(); }
  BathView();

 private:
  struct Tool {
    Sprite* thumb = nullptr;
    std::string inHand;
    Probe probe = kAtTheFinger;
    Point anchor{0.5, 0.5};
    Sprite* target = nullptr;
    /// What a move in contact with the target does.
    void (BathView::*use)() = nullptr;
  };

  /// The points are in the bottle's own space.
  struct Pour {
    const char* picture;
    Point firstDrop;
    Point laterDrops;
    Point fall;
    double dropRotation = 0;
  };

  // What all tools do alike, in bath_view.cpp.
  Tool toolOf(BathStage stage) const;
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;
  void pickUp(BathStage stage);
  /// Lets go of the tool, and ends its sound and its spray.
  void endDrag();
  void offer(BathStage stage);
  void growIn(BathStage stage);
  void slideIn(BathStage stage);
  /// For the held tool: it flies home, and there its thumb does the leaving.
  Action putAway(Sprite* thumb, const Action& leaving) const;
  Action shrinkAway(Sprite* thumb, const Action& then = sequence()) const;
  Action slideAway(Sprite* thumb, const Action& then) const;
  void cheer(Play clapping = Play::Once);
  /// For the held bottle: three drops in 2.4 s, and the praise.
  Action pour(const Pour& how, Sprite* onto);

  // From the taps to the bubbles, in bath_filling.cpp.
  void turnTap(Sprite* tap, int taken);
  void stopWater();
  void offerNextTap(Sprite* tap, int armed);
  void runColdTap();
  void runHotTap();
  void runColdTapAgain();
  void startMop();
  Sprite* firstWetPuddle() const;
  void mop();
  void startToys();
  void offerNextToy();
  void dropToy();
  void startSoapLiquid();
  void pourSoapLiquid();
  void random_come();
  void popBubbles();
  void endBubbles();

  // From the shampoo to the clothes, in bath_washing.cpp.
  void startShampoo();
  void pourShampoo();
  void finishRub(const Node* sparkleOn, Play clapping);
  void rubHair();
  void rinseHair();
  void soapBody();
  void rinseBody();
  void leaveTub();
  void dry();
  void powder();
  void dress();

  BathRoom room{this};
  Sprite* dropTarget;
  /// The parent of every bubble in the air.
  Node* bathBubbles;

  /// The stage whose tool follows the finger.
  std::optional<BathStage> dragFlag;
  /// From 1 to 4.
  int currentToy = 1;
  int bubblesPopped = 0;
  int powderStrokes = 0;
};

}  // namespace game
