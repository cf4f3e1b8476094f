/*
 * Runs actions in sequence, together or repeatedly by passing one Step down through nested
 * playbacks. Each playback takes the time it needs from the step and returns true once finished,
 * so what is left over flows on to the next action within the same frame. The factories at the end
 * store descriptions, and starting one makes a fresh playback for a node. The stopped flag is
 * checked between calls, because a callback may stop the action that is running it.
 */
#include "engine/action.h"

#include <algorithm>

namespace engine {
namespace {

using Actions = std::shared_ptr<const std::vector<Action>>;

class Instant final : public Playback {
 public:
  Instant(Node& target, std::function<void(Node&)> what) : node(target), change(std::move(what)) {}

  bool advance(Step&) override {
    change(node);
    return true;
  }

 private:
  Node& node;
  std::function<void(Node&)> change;
};

class Sequence final : public Playback {
 public:
  Sequence(Node& target, Actions list) : node(target), actions(std::move(list)) {}

  bool advance(Step& step) override {
    for (; next < actions->size() && !step.stopped; ++next) {
      // Started only when its turn comes, so it reads the node's state as the actions before it
      // left it.
      if (!current) current = (*actions)[next].start(node);
      // An unfinished action stays in current and goes on from there in the next frame.
      if (!current->advance(step)) return false;
      current.reset();
    }
    return true;
  }

 private:
  Node& node;
  Actions actions;
  std::size_t next = 0;
  std::unique_ptr<Playback> current;
};

class Group final : public Playback {
 public:
  Group(Node& node, const std::vector<Action>& actions) {
    for (const Action& action : actions) members.push_back(action.start(node));
  }

  bool advance(Step& step) override {
    const Time available = step.left;
    for (auto& member : members) {
      // Each member gets the full time, and the group uses as much as its slowest. Of 16 ms,
      // members that need 5 and 12 leave 11 and 4, so 4 remain.
      Step own{available, step.stopped};
      if (!step.stopped && member->advance(own)) member.reset();
      step.left = std::min(step.left, own.left);
    }
    // Finished members are cleared after the loop, since erasing inside it would upset the
    // iteration.
    std::erase(members, nullptr);
    return members.empty();
  }

 private:
  std::vector<std::unique_ptr<Playback>> members;
};

class Repeat final : public Playback {
 public:
  Repeat(Node& target, std::uint64_t times, Action action) : node(target), passesLeft(times), pass(std::move(action)) {}

  bool advance(Step& step) override {
    while (passesLeft > 0 && !step.stopped) {
      // A pass carried over from an earlier frame is not fresh, so the next may begin at once even
      // if it ends without using time.
      const bool fresh = !current;
      const Time available = step.left;
      if (fresh) current = pass.start(node);
      if (!current->advance(step)) return false;
      current.reset();
      --passesLeft;
      // Passes that take no time come one a frame, or they would never let the frame end.
      if (fresh && step.left == available && passesLeft > 0) return false;
    }
    return true;
  }

 private:
  Node& node;
  std::uint64_t passesLeft;
  Action pass;
  std::unique_ptr<Playback> current;
};

}  // namespace

Action Action::instant(std::function<void(Node&)> change) {
  return Action([change = std::move(change)](Node& node) { return std::make_unique<Instant>(node, change); });
}

Action Action::inTurn(std::vector<Action> actions) {
  // All runs share one constant list, and a Sequence keeps it alive even if the Action is gone.
  return Action([shared = std::make_shared<const std::vector<Action>>(std::move(actions))](Node& node) {
    return std::make_unique<Sequence>(node, shared);
  });
}

Action Action::atOnce(std::vector<Action> actions) {
  return Action([actions = std::move(actions)](Node& node) { return std::make_unique<Group>(node, actions); });
}

Action Action::repeated(std::uint64_t times, Action pass) {
  return Action([times, pass = std::move(pass)](Node& node) { return std::make_unique<Repeat>(node, times, pass); });
}

}  // namespace engine
