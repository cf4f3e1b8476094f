/*
 * Reads a skeleton's two JSON files, the rig and the atlas, into plain structs. Both readers run
 * inside `parse`, which turns the JSON library's exceptions into `AssetError`. The rig is read
 * bones first, because slots and animations name bones and are stored with their indices instead.
 */
#include "engine/rig.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/services.h"

namespace engine {
namespace {

using Json = nlohmann::json;

Point pointOf(const Json& pair) {
  return {pair.at(0).get<double>(), pair.at(1).get<double>()};
}

std::string nameOrNothing(const Json& value) {
  return value.is_null() ? "" : value.get<std::string>();
}

// The null is static because a reference to it is returned. Iterating over a null yields nothing,
// so callers need no special case for a missing member.
const Json& optionalMember(const Json& object, const char* key) {
  static const Json nothing;
  return object.contains(key) ? object.at(key) : nothing;
}

// Searches only the bones read so far. While the bones themselves are being read, this is what
// forces a parent to come before its children.
std::size_t boneCalled(const Rig& rig, const std::string& name) {
  const auto found = std::ranges::find(rig.bones, name, &Rig::Bone::name);
  if (found == rig.bones.end()) throw AssetError("there is no bone " + name);
  return std::size_t(found - rig.bones.begin());
}

// `readValue` gets the whole key, time included, and its return type decides the type of the keys.
template <class Read>
auto readKeys(const Json& list, Read readValue) {
  using Key = Rig::Key<decltype(readValue(list))>;
  std::vector<Key> keys;
  for (const Json& key : list) keys.push_back({key.at(0).get<double>(), readValue(key)});
  // Playback finds its place by binary search, which needs ascending times. Equal times pass.
  if (!std::ranges::is_sorted(keys, {}, &Key::time)) throw AssetError("its keys are out of order");
  return keys;
}

Rig::Animation readAnimation(const Rig& rig, const Json& json) {
  Rig::Animation animation{.duration = json.at("duration").get<double>()};
  // Playback takes the remainder by the duration, which needs it to be above 0.
  if (animation.duration <= 0) throw AssetError("an animation has no duration");
  // The last element serves as the second number, so a key may give one or two: [0.5, 2] becomes
  // (2, 2), which scales evenly, and [0.5, 2, 3] becomes (2, 3).
  const auto numbers = [](const Json& key) { return Point{key.at(1).get<double>(), key.back().get<double>()}; };
  for (const auto& [name, keys] : optionalMember(json, "bones").items()) {
    animation.bones[boneCalled(rig, name)] = {
        readKeys(optionalMember(keys, "move"), numbers), readKeys(optionalMember(keys, "turn"), numbers),
        readKeys(optionalMember(keys, "scale"), numbers), keys.value("even", false)};
  }
  for (const auto& [name, keys] : optionalMember(json, "slots").items()) {
    animation.slots[name] = readKeys(keys, [](const Json& key) { return nameOrNothing(key.at(1)); });
  }
  return animation;
}

// An `AssetError` thrown by `read` is not a JSON exception and passes through unchanged.
template <class Read>
auto parse(const std::string& text, Read read) {
  try {
    return read(Json::parse(text));
  } catch (const Json::parse_error& error) {
    throw AssetError("it stops being JSON at byte " + std::to_string(error.byte));
  } catch (const Json::exception& error) {
    throw AssetError(error.what());
  }
}

}  // namespace

Rig readRig(const std::string& json) {
  return parse(json, [](const Json& root) {
    Rig rig;
    for (const Json& bone : root.at("bones")) {
      const std::string parent = nameOrNothing(optionalMember(bone, "parent"));
      // The parent is looked up before the bone is added, so a bone cannot be its own parent.
      rig.bones.push_back({bone.at("name").get<std::string>(),
                           parent.empty() ? std::nullopt : std::optional(boneCalled(rig, parent)),
                           pointOf(bone.at("at"))});
    }
    for (const Json& entry : root.at("slots")) {
      Rig::Slot& slot = rig.slots.emplace_back();
      slot.name = entry.at("name").get<std::string>();
      slot.bone = boneCalled(rig, entry.at("bone").get<std::string>());
      slot.shown = nameOrNothing(optionalMember(entry, "shown"));
      for (const auto& [name, centre] : entry.at("pictures").items()) slot.pictures[name] = pointOf(centre);
    }
    for (const auto& [name, animation] : root.at("animations").items()) {
      rig.animations[name] = readAnimation(rig, animation);
    }
    return rig;
  });
}

Atlas readAtlas(const std::string& json) {
  return parse(json, [](const Json& root) {
    Atlas atlas{.image = root.at("image").get<std::string>()};
    for (const auto& [name, box] : root.at("pictures").items()) {
      // A box of [10, 20, 30, 40] has its corner at (10, 20) and is 30 by 40.
      atlas.regions[name] = {pointOf(box), {box.at(2).get<double>(), box.at(3).get<double>()}};
    }
    return atlas;
  });
}

}  // namespace engine
