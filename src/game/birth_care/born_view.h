#pragma once

#include <memory>

#include "game/shell/tool_scene.h"

namespace game {

/// The birth. Each of its three stages is a scene of its own, built for the one that `RSCENENO` names.
class BornView : public ToolScene {
 public:
  enum class BirthStage { Home = 1, Ambulance, Hospital };

  /// The nodes and steps of one stage. It gets the touches for as long as its scene lives, whatever `RSCENENO` says.
  class Script {
   public:
    virtual ~Script() = default;
    virtual void touchBegan() {}
    virtual void touchMoved() {}
    virtual void touchEnded() {}
  };

  static Scene createScene();
  static void changeStage(BirthStage next);

  explicit BornView(BirthStage builtAs);

 private:
  void touchBegan() override { script->touchBegan(); }
  void touchMoved() override { script->touchMoved(); }
  void touchEnded() override { script->touchEnded(); }

  std::unique_ptr<Script> script;
};

}  // namespace game
