#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/shell/tool_scene.h"
#include "game/spa_shop/spa_room.h"

namespace game {

enum class SpaStage {
  Mask1Brush = 1,
  Mask1Towel,
  Mask2Scrub,
  Mask2Shower,
  Mask2Towel,
  Steam,
  FaceCream,
  Roller,
  Mask3Shower,
  Mask3Towel,
  HairCream,
  HairRub,
  HairShower,
  UMaskChoice,
  Dryer,
  TummyCream,
  TummyTowel,
  Tattoo,
};

/// Level 2: tool after tool slides onto the table, and the child treats the mother's face, hair and tummy with it.
class SpaView final : public ToolScene {
 public:
  static Scene createScene() { return std::make_unique<SpaView>(); }
  SpaView();

 private:
  using Step = void (SpaView::*)();

  struct Codes {
    int armed = kAvailable;
    int taken = kUsed;
  };

  /// One use of a tool. Left as they are, the steps at the end rub the target up or down and go on to the next stage.
  struct Tool {
    Sprite* thumb = nullptr;
    Codes codes;
    std::string inHand;
    /// A bowl or a jar stays on the table, with this picture; any other thumb is hidden.
    std::string leftOnTable;
    Probe probe = kAtTheFinger;
    /// Without a target, `contact` runs at every move.
    Sprite* target = nullptr;
    Rub direction = Rub::Up;
    std::string sound;
    bool soundsFromPick = false;
    std::optional<Spray> spray;
    bool wetsFace = false;
    const Node* praiseAt = nullptr;
    /// Where the hand leads if not to the target: always, and only when the tool has just arrived.
    const Node* hintAt = nullptr;
    const Node* arrivalHintAt = nullptr;
    Step picked = nullptr;
    Step contact = &SpaView::rubTarget;
    Step released = &SpaView::stopSpray;
    Step done = &SpaView::finishStage;
  };

  // The cycle, in spa_view.cpp.
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;
  void pick();
  void rubTarget();
  void finishStage();
  void putDown();
  void returnHome(Action then);
  void handOver();
  void toolSwap(double wait);
  void sendThumbsOff(double wait);
  void nextStage();
  void bringThumbsIn(double wait);
  std::vector<Sprite*> thumbs() const;
  const Node* hintTarget() const { return tool.hintAt ? tool.hintAt : tool.target; }
  void hintAfter(double seconds, const Node* from, const Node* to);

  // The table, in spa_stages.cpp.
  Tool toolFor(SpaStage which) const;
  Tool shower(Sprite* thumb, Sprite* target) const;
  Tool faceShower(Sprite* thumb, Sprite* mask) const;
  Tool faceTowel(Sprite* thumb, Sprite* mask) const;

  // What single tools do, in play order, in spa_steps.cpp.
  void wetFace();
  void finishRinsing();
  void finishDrying();
  void steamFace();
  void openCloseUp();
  void offerFaceCreamAgain();
  void layFaceCream();
  void squeezeFaceCream();
  void rollCreamIn();
  void layHairCream();
  void squeezeHairCream();
  void bringHandIn();
  void rubHair();
  void finishHairRub();
  void chooseHairMask();
  void dryHair();
  void finishTummyCream();
  void startPuffing();
  void stopPuffing();
  void finishTattoo();
  void layTube(double wait, Point at, int armed);
  bool squeezeTube(const std::vector<Sprite*>& blobs, int taken);

  SpaRoom room{this};
  SpaStage spaStage = SpaStage::Mask1Brush;
  Tool tool;
  bool dragFlag = false;
  /// The thumb's picture before the pick.
  std::string thumbPicture;
  /// The steamer's moves, or the taps on a tube.
  int useCount = 0;
  /// The hair mask that was picked last, from 1 to 3.
  int tool9Choice = 1;
};

}  // namespace game
