#pragma once

#include "game/kitchen/chocolate.h"
#include "game/kitchen/coffee.h"
#include "game/kitchen/cone.h"
#include "game/kitchen/kitchen.h"
#include "game/kitchen/pizza_oven.h"
#include "game/kitchen/pizza_toppings.h"
#include "game/kitchen/soup.h"

namespace game {

/// Level 1: the mother wishes for five dishes, and the child makes each of them and feeds it to her.
class eating_view final : public cooking::Kitchen {
 public:
  static Scene createScene() { return std::make_unique<eating_view>(); }
  eating_view();

 private:
  void soup_come();
  void pizza_come();
  void coffee_come();
  void cone_come();
  void chocolate_come();

  // In drawing order, each with what follows it.
  cooking::PizzaToppings toppings{*this, [this] { oven.arrive(); }};
  cooking::PizzaOven oven{*this, [this] { after(2, &eating_view::coffee_come); }};
  cooking::Chocolate chocolate{*this, [this] { after(2, &eating_view::end_particle); }};
  cooking::Cone cone{*this, [this] { after(2, &eating_view::chocolate_come); }};
  cooking::Soup soup{*this, [this] { after(3, &eating_view::pizza_come); }};
  cooking::Coffee coffee{*this, [this] { after(4, &eating_view::cone_come); }};
};

}  // namespace game
