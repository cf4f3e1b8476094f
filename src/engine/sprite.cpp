/*
 * Fetches a picture by name, fits the node to it and queues it for drawing, scaling opacity from
 * 0–255 to a tint of 0–1.
 */
#include "engine/sprite.h"

#include "engine/engine.h"

namespace engine {

void Sprite::setPicture(const std::string& picture) {
  name = picture;
  pixels = assets().picture(picture);
  setSize(pixels ? pixels->size() : Size{});
}

void Sprite::draw(DrawList& list, const Transform& toScreen) const {
  if (!pixels) return;
  list.add(pixels.get(), toScreen, Box::of(size()), tintOf(colour(), opacity() / 255.),
           mirrored ? Crop{.left = 1, .right = 0} : Crop{});
}

}  // namespace engine
