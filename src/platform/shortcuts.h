#pragma once

// Tests for quads that can be drawn more cheaply with the same result.

#include "engine/draw_list.h"

namespace platform {

/// Whether it leaves the picture's colours and opacity as they are.
bool untinted(const engine::Quad& quad);
/// Whether it is upright, has an area and is tinted evenly.
bool plainRectangle(const engine::Quad& quad);
bool covers(const engine::Box& box, const engine::Box& area);
/// Whether each pixel of the picture lands on exactly one of the target, so that there is nothing to filter.
bool pixelExact(const engine::Quad& quad, engine::Size picture, engine::Scale pixelsPerUnit);

}  // namespace platform
