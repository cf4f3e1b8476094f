/*
 * Turns boxes into quads and groups neighbours into batches. The pass and window set last govern
 * what is added next, so the order of calls matters.
 */
#include "engine/draw_list.h"

#include <algorithm>

namespace engine {

Tint tintOf(Colour colour, double alpha) {
  const auto faded = [alpha](int channel) {
    // Adding a half rounds to the nearest: 255 at alpha 0.5 gives 128.
    return static_cast<std::uint8_t>(channel * std::clamp(alpha, 0., 1.) + .5);
  };
  return {faded(colour.red), faded(colour.green), faded(colour.blue), faded(255)};
}

void DrawList::add(const Texture* texture, const Transform& transform, const Box& box, Tint tint, const Crop& crop) {
  // Tints are premultiplied, so one that is all zero adds nothing to the picture.
  if (tint == Tint{} || transform.areaFactor() == 0 || !bounds.intersects(transform(box))) return;
  const auto corner = [&](Point local, double u, double v) {
    const Point at = transform(local);
    return Vertex{float(at.x), float(at.y), float(u), float(v), tint};
  };
  // The box's bottom takes the crop's bottom, because v runs down while y runs up.
  add(texture,
      {corner({box.left, box.bottom}, crop.left, crop.bottom), corner({box.right, box.bottom}, crop.right, crop.bottom),
       corner({box.right, box.top}, crop.right, crop.top), corner({box.left, box.top}, crop.left, crop.top)});
}

void DrawList::add(const Texture* texture, const Quad& quad) {
  if (pass == Pass::PaintMasked && !maskDrawn) return;
  if (pass == Pass::Mask) maskDrawn = true;
  // Only the last batch can be joined, which keeps the order back to front: textures A, B, A make
  // three batches.
  const bool joinsLast = pass != Pass::Mask && !allBatches.empty() && allBatches.back().texture == texture &&
                         allBatches.back().pass == pass;
  if (!joinsLast) allBatches.push_back({texture, pass, threshold, allQuads.size(), 0});
  ++allBatches.back().count;
  allQuads.push_back(quad);
}

void DrawList::setPass(Pass next, double alphaThreshold) {
  pass = next;
  threshold = alphaThreshold;
  if (next == Pass::Mask) maskDrawn = false;
}

void DrawList::setWindow(const Box& window) {
  // Cut from the whole area, not from the last window, so a later window can be wider again.
  bounds = {std::max(area.left, window.left), std::max(area.bottom, window.bottom), std::min(area.right, window.right),
            std::min(area.top, window.top)};
}

void DrawList::clear() {
  allQuads.clear();
  allBatches.clear();
}

}  // namespace engine
