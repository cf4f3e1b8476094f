/*
 * Paints stamps into a texture of its own and shows that texture as a single quad.
 */
#include "engine/canvas.h"

#include <utility>

#include "engine/engine.h"

namespace engine {

Canvas::Canvas(Size size) : sheet(Engine::current().services.graphics.makeCanvas(size)) {
  setSize(size);
}

void Canvas::stamp(const std::string& picture, Colour colour, int opacity, std::span<const Stamp> stamps) {
  const std::shared_ptr<Texture> brush = assets().picture(picture);
  if (!brush || stamps.empty()) return;
  // Applied first, so that each stamp turns about its middle: a 20 by 10 brush moves by (-10, -5).
  const Transform centred = Transform::shift(-brush->size().centre());
  const Tint tint = tintOf(colour, opacity / 255.);
  // Bounded by the canvas, not the screen, so stamps wholly off the sheet are dropped.
  DrawList list(size());
  for (const Stamp& stamp : stamps) {
    list.add(brush.get(), Transform::shift(stamp.at) * Transform::turn(stamp.rotation) * centred,
             Box::of(brush->size()), tint);
  }
  Engine::current().services.graphics.paint(sheet, brush, std::move(list));
}

void Canvas::draw(DrawList& list, const Transform& toScreen) const {
  list.add(sheet.get(), toScreen, Box::of(size()), tintOf(colour(), opacity() / 255.));
}

}  // namespace engine
