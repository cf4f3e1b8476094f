#pragma once

// What the shop sells and what the mother wishes for. Both are numbered from 1, as their pictures are.

#include <array>

#include "engine/geometry.h"

namespace game::shop {

struct Item {
  int shelf;
  engine::Point place;
  /// The shelf's picture shows it on a tag.
  int itemPrice;
};

inline constexpr std::array<Item, 44> kItems{{
    {1, {600, 214.54}, 15},    // 1 nappy
    {1, {372, 277.63}, 20},    // 2 bib
    {1, {717.6, 877.97}, 10},  // 3 mobile
    {1, {356.4, 539.04}, 5},   // 4 toothbrush
    {1, {415.2, 539.94}, 10},  // 5 bottle
    {1, {470.4, 529.13}, 10},  // 6 hairbrush
    {1, {529.2, 530.03}, 15},  // 7 shampoo
    {1, {688.8, 531.83}, 5},   // 8 soap
    {1, {546, 376.79}, 20},    // 9 car
    {1, {721.2, 682.37}, 10},  // 10 rattle
    {1, {638.4, 681.46}, 15},  // 11 stacking rings
    {1, {556.8, 678.76}, 15},  // 12 sippy cup
    {1, {475.2, 677.86}, 20},  // 13 duck
    {1, {697.2, 376.79}, 30},  // 14 train
    {1, {374.4, 679.66}, 30},  // 15 blocks
    {1, {442.8, 829.3}, 40},   // 16 milk
    {1, {561.6, 845.52}, 50},  // 17 teddy
    {1, {414, 387.61}, 20},    // 18 porridge
    {1, {481.2, 238.87}, 30},  // 19 potty
    {1, {720, 194.7}, 30},     // 20 dummy
    {2, {548.4, 230.76}, 15},  // 21 picture book
    {2, {714, 232.56}, 10},    // 22 night lamp
    {2, {388.8, 265.01}, 30},  // 23 mittens
    {2, {524.4, 585.01}, 20},  // 24 bunny
    {2, {384, 571.49}, 25},    // 25 woolly hat
    {2, {674.4, 599.44}, 30},  // 26 elephant
    {2, {546, 397.52}, 15},    // 27 bootees
    {2, {404.4, 407.44}, 10},  // 28 socks
    {2, {690, 387.61}, 20},    // 29 pillow
    {2, {428.4, 773.41}, 20},  // 30 bodysuit
    {2, {556.8, 792.34}, 15},  // 31 dungarees
    {2, {687.6, 817.58}, 15},  // 32 dress
    {3, {537.6, 212.73}, 15},  // 33 ball
    {3, {687.6, 389.41}, 30},  // 34 xylophone
    {3, {416.4, 552.56}, 30},  // 35 rocking horse
    {3, {549.6, 388.51}, 20},  // 36 drum
    {3, {672, 793.24}, 60},    // 37 cot
    {3, {375.6, 754.48}, 50},  // 38 bathtub
    {3, {516, 778.82}, 55},    // 39 pram
    {3, {714, 207.32}, 35},    // 40 spinning top
    {3, {426, 250.59}, 25},    // 41 boat
    {3, {399.6, 395.72}, 40},  // 42 tricycle
    {3, {556.8, 568.79}, 40},  // 43 high chair
    {3, {687.6, 580.51}, 25},  // 44 giraffe
}};

struct Wish {
  int wantedItem;
  bool pagePulse;
};

inline constexpr std::array<Wish, 18> kWishes{{
    {3, false},   // 1 mobile
    {33, true},   // 2 ball
    {36, true},   // 3 drum
    {27, true},   // 4 bootees
    {10, false},  // 5 rattle
    {42, true},   // 6 tricycle
    {5, false},   // 7 bottle
    {39, true},   // 8 pram
    {35, true},   // 9 rocking horse
    {30, true},   // 10 bodysuit
    {26, true},   // 11 elephant
    {28, true},   // 12 socks
    {13, false},  // 13 duck
    {17, true},   // 14 teddy
    {14, false},  // 15 train
    {25, true},   // 16 woolly hat
    {20, false},  // 17 dummy
    {32, true},   // 18 dress
}};

}  // namespace game::shop
