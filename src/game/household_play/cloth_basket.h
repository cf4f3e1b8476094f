#pragma once

#include <array>
#include <string>

#include "game/shell/sprites.h"

namespace game {

inline constexpr int kClothesInLoad = 4;
using ClothPoints = std::array<Point, kClothesInLoad>;
using ClothRow = std::array<Sprite*, kClothesInLoad>;

/// The white or the coloured load, as the washing machine and the drying line both know it.
struct LaundryLoad {
  const char* name;
  Point basketRest;
  Point shadow;
  Point front;
  ClothPoints basketHome;
  ClothPoints drumHome;
  ClothPoints linePoint;

  /// `state` is "Dirty", "Clean" or "OutDor".
  std::string clothPicture(const std::string& state, int index) const;
};

inline constexpr LaundryLoad kWhiteLoad{
    .name = "White",
    .basketRest = {170, 108},
    .shadow = {148, 122},
    .front = {150, 112},
    .basketHome = {{{174, 132}, {92, 162}, {184, 144}, {192, 118}}},
    .drumHome = {{{234, 568}, {258, 608}, {242, 594}, {210, 612}}},
    .linePoint = {{{650, 634}, {470, 604}, {186, 592}, {326, 602}}},
};

inline constexpr LaundryLoad kColourLoad{
    .name = "Color",
    .basketRest = {550, 108},
    .shadow = {158, 122},
    .front = {158, 120},
    .basketHome = {{{212, 172}, {102, 166}, {174, 156}, {156, 140}}},
    .drumHome = {{{266, 612}, {218, 580}, {248, 640}, {248, 594}}},
    .linePoint = {{{144, 836}, {504, 828}, {686, 838}, {310, 808}}},
};

/// A basket with its four clothes, which lie between its back and its front.
struct ClothBasket {
  ClothBasket(Node* scene, const LaundryLoad& contents, const std::string& clothState);

  const LaundryLoad& load;
  Sprite* basket;
  ClothRow basketCloths{};
};

}  // namespace game
