#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// What a skeleton's JSON file says. docs/art.md explains the format.
struct Rig {
  struct Bone {
    std::string name;
    std::optional<std::size_t> parent;  // always an earlier bone
    Point at;
  };
  struct Slot {
    std::string name;  // several slots may share one
    std::size_t bone = 0;
    std::map<std::string, Point> pictures;  // the centre of each, from the bone
    std::string shown;
  };
  template <class Value>
  struct Key {
    double time = 0;
    Value value;
  };
  struct BoneKeys {
    std::vector<Key<Point>> move;
    std::vector<Key<Point>> turn;  // the degrees are in x
    std::vector<Key<Point>> scale;
    bool even = false;
  };
  struct Animation {
    double duration = 0;
    std::map<std::size_t, BoneKeys> bones;
    std::map<std::string, std::vector<Key<std::string>>> slots;
  };

  std::vector<Bone> bones;
  std::vector<Slot> slots;  // back to front
  std::map<std::string, Animation> animations;
};

/// Where a skeleton's pictures lie in one packed image.
struct Atlas {
  struct Region {
    Point topLeft;
    Size size;
  };

  std::string image;
  std::map<std::string, Region> regions;
};

/// Both throw `AssetError`.
Rig readRig(const std::string& json);
Atlas readAtlas(const std::string& json);

}  // namespace engine
