#pragma once

#include "engine/draw_list.h"
#include "engine/sprite.h"

namespace engine {

/// Shows its children only where the stencil's alpha is above the threshold. The stencil is placed as a child would
/// be, and outlives the clip. Clips do not nest, and a child with a negative z is not clipped.
class Clip : public Node {
 public:
  Clip(const Sprite* shape, double alphaThreshold) : stencil(shape), threshold(alphaThreshold) {}

 private:
  void draw(DrawList& list, const Transform& toScreen) const override {
    list.setPass(Pass::Mask, threshold);
    if (const Texture* texture = stencil->texture()) {
      list.add(texture, toScreen * stencil->toParent(), Box::of(stencil->size()), tintOf(kWhite, 1));
    }
    list.setPass(Pass::PaintMasked);
  }
  void afterChildrenDrawn(DrawList& list) const override { list.setPass(Pass::Paint); }

  const Sprite* stencil;
  double threshold;
};

}  // namespace engine
