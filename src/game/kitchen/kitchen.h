#pragma once

#include <string>
#include <vector>

#include "game/kitchen/step.h"
#include "game/shell/guided_scene.h"

namespace game::cooking {

/// The z of the table, and of what stands on it.
inline constexpr int kOnTable = 3;
inline constexpr Look kHidden{.z = kOnTable, .visible = false};
inline constexpr Look kEmpty{.z = kOnTable, .scale = 0};
inline constexpr Look kFadedOut{.z = kOnTable, .opacity = 0};

/// Where things wait and where they go, from their place on the table.
inline constexpr Point kOffLeft{-500, 0};
inline constexpr Point kOffBelow{0, -500};
inline constexpr Point kOffRight{1000, 0};
inline constexpr Point kFarRight{1500, 0};

/// The room, the mother and her table, with what the five dishes do alike.
class Kitchen : public GuidedScene {
 public:
  Sprite* addProp(const std::string& picture, Point at, const Look& look = {.z = kOnTable});
  /// Something that pours for as long as it is shown.
  Node* addStream(const std::string& effect, Point at, Scale scale, int z = 50);
  void burst(const std::string& effect, Point at, const Look& look, double seconds);

  /// A finished step: a sparkle, a chime and a praise.
  void setParticlesPos(Point at);
  void sparkleAfter(double seconds, Point at);
  /// Its end silences every other effect too.
  void loopSound(const std::string& name, double from, double until);
  /// The mother munches what is held at her mouth.
  void eatSweet(const std::vector<Node*>& parts);
  /// The hand nudges at what is to be tapped.
  void pokeHint(double shownAfter, Hint poke);

  /// The step is given the touches from now on.
  void listen(Step* step) { steps.push_back(step); }

 protected:
  Kitchen();

  static void showWish(Node* thoughtBubble);

  Sprite* soupBubble;
  Sprite* pizzaBubble;
  Sprite* coffeeBubble;
  Sprite* coneBubble;
  Sprite* chocolateBubble;

 private:
  Sprite* addBubble(const std::string& picture);
  void touchBegan() final;
  void touchMoved() final;
  void touchEnded() final;

  std::vector<Step*> steps;
};

/// A second's slide into place, silent or announced.
Action slideTo(Point rest);
Action bringIn(Point rest);
/// Half a second's flight, silent or with the sound of a thing that is done with.
Action flyTo(Point target);
Action sendOff(Point away, Ease ease = Ease::BackInOut);

void tilt(Node* node, double degrees, Point at);
Action showFor(double seconds);
/// Grows what is being poured out of nothing.
Action fillUp();
/// Upright again, and back to its place.
Action setDown(Point rest, double seconds = 0.5);
Action shrinkInto(Point target, double seconds);

/// Keeps a stirring tool in its pot.
Point keptWithin(const Box& stirArea, Point finger);
/// One move of stirring, which turns the ingredients a little more into the mixture. Tells whether that finished it.
bool blend(Node* mixture, const std::vector<Node*>& ingredients);

}  // namespace game::cooking
