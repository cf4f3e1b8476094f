#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Texture;

/// A premultiplied colour that a texture's pixels are multiplied by.
using Tint = std::array<std::uint8_t, 4>;

/// `alpha` runs from 0 to 1.
Tint tintOf(Colour colour, double alpha);

struct Vertex {
  float x, y;
  float u, v;  // (0, 0) is the picture's top left
  Tint tint;
};

/// Corners in order round the edge: the triangles are 0 1 2 and 0 2 3, in either winding.
using Quad = std::array<Vertex, 4>;

/// A region of a picture, as fractions of its size from its top left.
struct Crop {
  double left = 0;
  double top = 0;
  double right = 1;
  double bottom = 1;
};

enum class Pass {
  Paint,
  Mask,        // paints nothing: the mask becomes the pixels whose alpha is above the threshold
  PaintMasked  // paints only inside the latest mask
};

/// Consecutive quads that are drawn with one call.
struct Batch {
  const Texture* texture = nullptr;  // null is plain white
  Pass pass = Pass::Paint;
  double threshold = 0;
  std::size_t first = 0;
  std::size_t count = 0;
};

/// What a frame draws, back to front.
class DrawList {
 public:
  explicit DrawList(Size size = kScreenSize) : area(Box::of(size)), bounds(area) {}

  /// Fills `box`, carried by `transform`. What is wholly transparent or outside the area is left out.
  void add(const Texture* texture, const Transform& transform, const Box& box, Tint tint, const Crop& crop = {});
  void add(const Texture* texture, const Quad& quad);
  /// Applies to what is added from now on. A mask is one quad; if that is left out, so is all that it masks.
  void setPass(Pass next, double alphaThreshold = 0);
  /// From now on, leaves out what lies wholly outside `window` too.
  void setWindow(const Box& window);
  void clear();

  const std::vector<Quad>& quads() const { return allQuads; }
  const std::vector<Batch>& batches() const { return allBatches; }

 private:
  Box area;
  Box bounds;
  Pass pass = Pass::Paint;
  double threshold = 0;
  bool maskDrawn = false;
  std::vector<Quad> allQuads;
  std::vector<Batch> allBatches;
};

}  // namespace engine
