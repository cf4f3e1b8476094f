/*
 * Keeps the table from pictures to moves, and finds the scene's move by the first known picture in
 * sight.
 */
#include "player/skill.h"

#include <map>

namespace player {
namespace {

// Built on first use, so skills at file scope can register in whatever order their files are
// initialised.
std::map<std::string_view, Skill::Move>& skills() {
  static std::map<std::string_view, Skill::Move> known;
  return known;
}

}  // namespace

Skill::Skill(std::string_view knownBy, Move move) {
  skills()[knownBy] = move;
}

Skill::Move Skill::forScene() {
  for (const Sprite* sprite : seeAll()) {
    if (const auto found = skills().find(sprite->picture()); found != skills().end()) return found->second;
  }
  return nullptr;
}

}  // namespace player
