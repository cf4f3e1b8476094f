/*
 * Reads files by name, decodes them and hands out shared assets from one map. The typed getters
 * give share a kind, a name and a decoder; share looks in the map and calls load when it finds
 * nothing. A file that fails with an AssetError is remembered, so later requests get null without
 * reading it again. Music goes straight to load, because each start needs a voice of its own.
 */
#include "engine/assets.h"

#include "engine/particle_recipe.h"
#include "engine/rig.h"

namespace engine {

std::string numbered(std::string_view pattern, int number) {
  std::string name(pattern);
  // Replaces the first %d. A pattern without one makes replace throw std::out_of_range.
  return name.replace(name.find("%d"), 2, std::to_string(number));
}

std::vector<std::string> numbered(std::string_view pattern, int first, int last) {
  const int step = first <= last ? 1 : -1;
  std::vector<std::string> names;
  // Both ends are included: 3 to 1 gives 3, 2, 1 and stops when the number reaches 0.
  for (int number = first; number != last + step; number += step) names.push_back(numbered(pattern, number));
  return names;
}

template <class Decode>
auto Assets::load(const std::string& name, Decode decode) {
  decltype(decode(File{})) asset;
  // The name alone decides, so a file that failed as one kind is not tried as another.
  if (unreadable.contains(name)) return asset;
  try {
    File file = services.files.read(name);
    if (file.bytes.empty()) throw AssetError("the file is empty");
    asset = decode(std::move(file));
  } catch (const AssetError& error) {
    unreadable.insert(name);
    complain(name, error.what());
  }
  return asset;
}

/// The key starts with the kind of asset, so that a file asked for as two kinds is never mistaken for the other.
template <class Decode>
auto Assets::share(const std::string& key, const std::string& name, Decode decode) {
  using Asset = typename decltype(decode(File{}))::element_type;
  // Looking up a new key adds a null entry, which the reference then fills in place. A failed load
  // leaves it null.
  std::shared_ptr<void>& entry = loaded[key + ':' + name];
  if (!entry) entry = load(name, decode);
  return std::static_pointer_cast<Asset>(entry);
}

std::shared_ptr<Texture> Assets::picture(const std::string& name) {
  return share("picture", name, [this](const File& file) { return services.graphics.decodePicture(file); });
}

std::shared_ptr<Font> Assets::font(const std::string& name, int pixelSize) {
  // The size is part of the key, as in "font 24:" and the name, so each size is opened separately.
  return share(numbered("font %d", pixelSize), name,
               [&](File file) { return services.graphics.openFont(std::move(file), pixelSize); });
}

std::shared_ptr<Sound> Assets::sound(const std::string& name) {
  return share("sound", name, [this](const File& file) { return services.mixer.decodeSound(file); });
}

std::shared_ptr<const ParticleRecipe> Assets::particles(const std::string& name) {
  return share("particles", name,
               [](const File& file) { return std::make_shared<ParticleRecipe>(readParticleRecipe(file.bytes)); });
}

std::shared_ptr<const Rig> Assets::rig(const std::string& name) {
  return share("rig", name, [](const File& file) { return std::make_shared<Rig>(readRig(file.bytes)); });
}

std::shared_ptr<const Atlas> Assets::atlas(const std::string& name) {
  return share("atlas", name, [](const File& file) { return std::make_shared<Atlas>(readAtlas(file.bytes)); });
}

std::unique_ptr<Voice> Assets::startMusic(const std::string& name, double volume) {
  return load(name, [&](File file) { return services.mixer.playMusic(std::move(file), volume); });
}

void Assets::releaseUnused() {
  // A count of 1 means that the map is the sole holder. Null entries count 0 and go as well, yet
  // their names stay in unreadable.
  std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

void Assets::complain(const std::string& name, const std::string& reason) {
  // The insertion succeeds just the first time for a name, so later reasons for the same file are
  // dropped.
  if (complainedOf.insert(name).second) services.log.error(name + ": " + reason);
}

}  // namespace engine
