#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/label.h"
#include "game/shell/game_state.h"
#include "player/playthrough.h"

namespace player {

using support::Names;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A launched game with a child at the screen. Tests reach a moment by playing, and then look and touch.
class GameTest : public testing::Test, public Playthrough {
 protected:
  using Playthrough::Playthrough;

  void TearDown() override { EXPECT_THAT(machine.log.errors, IsEmpty()); }

  void playUntilSeen(std::string_view picture) {
    playUntil([=] { return see(picture) != nullptr; });
  }
  /// The effects started since the last call.
  Names newSounds() {
    const Names all = machine.mixer.heard();
    return {all.begin() + std::exchange(soundsSeen, std::ssize(all)), all.end()};
  }
  std::ptrdiff_t timesHeard(const std::string& sound) const { return std::ranges::count(machine.mixer.heard(), sound); }
  /// How long it takes until the condition holds, to the frame.
  double secondsUntil(const Child::Condition& condition, double patience = 60) {
    const double start = machine.now;
    EXPECT_TRUE(child.waitUntil(condition, patience));
    return machine.now - start;
  }

 private:
  std::ptrdiff_t soundsSeen = 0;
};

/// A tolerance for times that are read off whole frames.
inline constexpr double kTwoFrames = 2.01 / 60;

inline Names textsInSight() {
  Names texts;
  for (const Label* label : allOfKind<Label>()) {
    if (inSight(label)) texts.push_back(label->text());
  }
  return texts;
}

}  // namespace player
