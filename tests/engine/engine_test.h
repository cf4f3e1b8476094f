/*
 * Starts each test with an empty layer as the running scene, and offers short ways to add a
 * square, record marks in order and count the quads drawn.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/actions.h"
#include "engine/sprite.h"
#include "support/test_machine.h"

namespace support {

using testing::ElementsAre;
using testing::IsEmpty;

/// An engine that runs an empty scene.
class EngineTest : public testing::Test, public TestMachine {
 protected:
  static constexpr const char* kSquare = "CloseNormal.png";  // 48 x 48

  EngineTest() {
    stage().replaceScene(std::make_unique<Layer>());
    step();
    scene = stage().scene();
  }

  Sprite* addSquare(Point at = {}, const Look& look = {}) { return scene->add<Sprite>(at, look, kSquare); }
  Action mark(const std::string& what) {
    return [this, what] { marks.push_back(what); };
  }
  std::size_t quadsDrawn() { return engine.draw().quads().size(); }

  // The stage owns it, so read it again after replacing the scene.
  Layer* scene;
  Names marks;
};

}  // namespace support
