#pragma once

#include <array>

#include "game/kitchen/kitchen.h"

namespace game::cooking {

/// An ice-cream cone gets its flavour from one board and its toppings from another, in either order.
class Cone {
 public:
  Cone(Kitchen& scene, Callback whenEaten);
  void arrive();

 private:
  static constexpr int kChoices = 5;

  struct Board {
    Sprite* button;
    /// Carries the choices and the Done button.
    Node* tray;
    std::array<Sprite*, kChoices> choices;
    Sprite* doneButton;
    void (Cone::*choose)(int);
  };
  struct Topping {
    const char* pictures;
    Sprite* sprite = nullptr;
    /// Of the picture that shows; 0 while none does.
    int number = 0;
  };

  Board addBoard(Sprite* button, const std::string& choicePictures, void (Cone::*choose)(int));
  void offerBoards();
  void open(const Board& board);
  void touchBoard(const Board& board);
  void chooseCream(int choice);
  void chooseTopping(int choice);
  void close(const Board& board);
  void cone_complete();
  void eat();

  Kitchen& kitchen;
  Callback eaten;
  Step coneStep{kitchen};
  std::size_t coneDoneTaps = 0;
  bool justChosen = false;

  Sprite* coneSprite;
  /// The cream and its toppings.
  Node* coneDecorations;
  Sprite* coneCream;
  std::array<Topping, kChoices> toppings{
      {{"gems_%d.png"}, {"cupcake_%d.png"}, {"nuts_%d.png"}, {"stick_%d.png"}, {"chocolate_%d.png"}}};
  Node* boardButtons;
  Sprite* choiceBoard;
  std::array<Board, 2> boards;
};

}  // namespace game::cooking
