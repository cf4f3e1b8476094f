/*
 * Turns a plist's text into a checked recipe. `take` looks up a key and hands the element after it
 * to the `read` overload that fits the field's type, so a new field needs only a line there and
 * perhaps an overload. Absent keys leave the field's default, unknown ones are ignored, and
 * `check` runs last, once all the values it compares are in.
 */
#include "engine/particle_recipe.h"

#include <cmath>
#include <cstdlib>
#include <pugixml.hpp>
#include <string_view>

#include "engine/services.h"

namespace engine {
namespace {

constexpr double kMostParticles = 2000;

double number(pugi::xml_node value) {
  char* end = nullptr;
  const double result = std::strtod(value.child_value(), &end);
  // The whole text must be a number: empty text and trailing characters both fail. The negated
  // comparison also turns away NaN, which a plain `>=` would let through.
  if (end == value.child_value() || *end != '\0' || !(std::abs(result) < 1e6)) throw AssetError("expected a number");
  return result;
}

void read(pugi::xml_node value, double& into) {
  into = number(value);
}

void read(pugi::xml_node value, bool& into) {
  // In a plist the element's name is itself the value.
  into = std::string_view(value.name()) == "true";
}

void read(pugi::xml_node value, std::string& into) {
  into = value.child_value();
}

void read(pugi::xml_node value, Point& into) {
  into = {number(value.first_child()), number(value.last_child())};
}

// The first and last child are the bounds, so a list of one number gives a range that is always
// that number.
void read(pugi::xml_node value, Range& into) {
  into = {number(value.first_child()), number(value.last_child())};
}

void read(pugi::xml_node value, Colour& into) {
  const std::string text = value.child_value();
  if (text.size() != 7 || text.find_first_not_of("0123456789abcdef", 1) != std::string::npos) {
    throw AssetError("expected a colour such as #ffb238");
  }
  // "#ffb238" gives 255, 178 and 56.
  const auto channel = [&](std::size_t at) { return std::uint8_t(std::stoi(text.substr(at, 2), nullptr, 16)); };
  into = {channel(1), channel(3), channel(5)};
}

template <class Item>
void read(pugi::xml_node value, std::vector<Item>& into) {
  // Without this the default white would stay among the colours a file gives.
  into.clear();
  for (const pugi::xml_node item : value.children()) read(item, into.emplace_back());
}

// Drawing relies on these: it picks from both lists without looking whether they are empty, and
// divides by a life drawn from the range.
void check(const ParticleRecipe& recipe) {
  if (recipe.pictures.empty() || recipe.colours.empty()) throw AssetError("it needs pictures and colours");
  if (recipe.life.low <= 0 || recipe.life.high < recipe.life.low) throw AssetError("its particles have no life");
  if (recipe.burst < 0 || recipe.rate < 0 || recipe.drag < 0) throw AssetError("a count or the drag is negative");
  // The most that can be alive at once, which also bounds the loops of a draw. A burst of 50 and a
  // rate of 100 with lives of up to 3 seconds count as 350.
  if (recipe.burst + recipe.rate * recipe.life.high > kMostParticles) throw AssetError("it has too many particles");
}

}  // namespace

ParticleRecipe readParticleRecipe(const std::string& plist) {
  pugi::xml_document document;
  if (const auto parsed = document.load_buffer(plist.data(), plist.size()); !parsed) {
    throw AssetError(parsed.description());
  }
  const pugi::xml_node dictionary = document.child("plist").child("dict");
  const auto take = [&](std::string_view name, auto& into) {
    for (const pugi::xml_node key : dictionary.children("key")) {
      // The parser drops blank text between elements by default, so the next sibling is the value
      // and not the line break.
      if (key.child_value() == name) read(key.next_sibling(), into);
    }
  };
  ParticleRecipe recipe;
  take("pictures", recipe.pictures);
  take("colours", recipe.colours);
  take("duration", recipe.duration);
  take("burst", recipe.burst);
  take("rate", recipe.rate);
  take("life", recipe.life);
  take("area", recipe.area);
  take("direction", recipe.direction);
  take("speed", recipe.speed);
  take("gravity", recipe.gravity);
  take("drag", recipe.drag);
  take("sway", recipe.sway);
  take("size", recipe.size);
  take("growth", recipe.growth);
  take("angle", recipe.angle);
  take("spin", recipe.spin);
  take("aligned", recipe.aligned);
  take("opacity", recipe.opacity);
  take("fadeIn", recipe.fadeIn);
  take("fadeOut", recipe.fadeOut);
  check(recipe);
  return recipe;
}

}  // namespace engine
