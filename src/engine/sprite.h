#pragma once

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/services.h"

namespace engine {

/// A picture. Without one it has no size and draws nothing.
class Sprite : public Node {
 public:
  Sprite() = default;
  explicit Sprite(const std::string& picture) { setPicture(picture); }

  const std::string& picture() const { return name; }
  /// Takes the new picture's size and keeps the anchor.
  void setPicture(const std::string& picture);
  /// Mirrors the picture left to right within its box.
  bool flipped() const { return mirrored; }
  void setFlipped(bool on) { mirrored = on; }
  const Texture* texture() const { return pixels.get(); }

 protected:
  void draw(DrawList& list, const Transform& toScreen) const override;

 private:
  std::string name;
  std::shared_ptr<Texture> pixels;
  bool mirrored = false;
};

}  // namespace engine
