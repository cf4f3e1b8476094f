/*
 * Declares the script of the home stage, which BornView builds and feeds with touches. Its
 * progress lies in two counters and in the opacities of the sprites it points to, so there is no
 * separate stage variable to keep in step.
 */
#pragma once

#include <array>

#include "engine/label.h"
#include "game/birth_care/born_view.h"

namespace game::born {

/// Labour begins: the mother thinks of the ambulance, and the child dials 8, 1, 1.
class Home : public BornView::Script {
 public:
  explicit Home(BornView& view);
  void touchBegan() override;

 private:
  void addPhoneCloseUp();
  void print_label();
  void openPhone();
  void dial(Sprite* key, int taken, const std::string& tone);
  void call();
  void offer(Sprite* thing, int armed, double seconds = 0.2);

  BornView& scene;
  Sprite* thoughtBubble;
  Label* messageLabel;
  Sprite* smallPhone;
  Layer* phoneZoomLayer;
  Sprite* key8;
  Sprite* key1;
  Sprite* callButton;
  std::array<Label*, 3> digitLabel;
  std::size_t letterIndex = 0;
  std::size_t digitsDialled = 0;
};

}  // namespace game::born
