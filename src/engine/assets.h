#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services.h"

namespace engine {

struct Atlas;
struct ParticleRecipe;
struct Rig;

/// "step_%d.png" with 3 gives "step_3.png".
std::string numbered(std::string_view pattern, int number);
/// The names for `first` to `last`, counting up or down.
std::vector<std::string> numbered(std::string_view pattern, int first, int last);

/// Loads assets by file name and shares them. One that is missing or damaged is logged once and comes as null.
class Assets {
 public:
  explicit Assets(const Services& machine) : services(machine) {}

  std::shared_ptr<Texture> picture(const std::string& name);
  std::shared_ptr<Font> font(const std::string& name, int pixelSize);
  std::shared_ptr<Sound> sound(const std::string& name);
  std::shared_ptr<const ParticleRecipe> particles(const std::string& name);
  std::shared_ptr<const Rig> rig(const std::string& name);
  std::shared_ptr<const Atlas> atlas(const std::string& name);
  std::unique_ptr<Voice> startMusic(const std::string& name, double volume);

  /// Lets go of all that no node, action or playing sound holds.
  void releaseUnused();
  /// Logs what is wrong with a file, unless something has been said of it before.
  void complain(const std::string& name, const std::string& reason);

 private:
  template <class Decode>
  auto load(const std::string& name, Decode decode);
  template <class Decode>
  auto share(const std::string& key, const std::string& name, Decode decode);

  Services services;
  std::map<std::string, std::shared_ptr<void>> loaded;
  std::set<std::string> unreadable;
  std::set<std::string> complainedOf;
};

}  // namespace engine
