#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/clock.h"

namespace engine {

class Node;

/// The part of a frame that an action still has to spend.
struct Step {
  Time left;
  const bool& stopped;  // a callback may stop the very action that called it
};

/// An action under way on one node.
class Playback {
 public:
  virtual ~Playback() = default;
  /// Takes the time it needs from `step`, and tells whether it has finished.
  virtual bool advance(Step& step) = 0;
};

/// A description of something that a node does over time. It can be copied and run any number of times; each
/// run starts from the state that the node has when the action is reached.
class Action {
 public:
  using Starter = std::function<std::unique_ptr<Playback>(Node&)>;

  explicit Action(Starter how) : starter(std::move(how)) {}

  /// A function stands for the action that calls it.
  template <std::invocable Function>
  Action(Function function) : Action(instant([function](Node&) { function(); })) {}

  static Action instant(std::function<void(Node&)> change);
  static Action inTurn(std::vector<Action> actions);
  static Action atOnce(std::vector<Action> actions);
  static Action repeated(std::uint64_t times, Action pass);

  std::unique_ptr<Playback> start(Node& node) const { return starter(node); }

 private:
  Starter starter;
};

template <class... Actions>
Action sequence(Actions... actions) {
  return Action::inTurn({Action(std::move(actions))...});
}

/// Lasts as long as the longest of them.
template <class... Actions>
Action together(Actions... actions) {
  return Action::atOnce({Action(std::move(actions))...});
}

template <class... Actions>
Action repeat(std::uint32_t times, Actions... actions) {
  return Action::repeated(times, sequence(std::move(actions)...));
}

template <class... Actions>
Action forever(Actions... actions) {
  return Action::repeated(UINT64_MAX, sequence(std::move(actions)...));
}

}  // namespace engine
