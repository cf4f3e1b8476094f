/*
 * Decides for each quad which screen cells still show it. `hidden` gathers the cells that opaque
 * quads in front have filled. For an upright quad, the coverage is asked about every open cell
 * beneath it; cells with ink go into `seen`, which is then merged into blocks, and each block
 * becomes one piece of the quad. Nothing resets `hidden`, so a Trimmer serves one frame.
 */
#include "platform/trimmer.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/shortcuts.h"

namespace platform {
namespace {

using engine::Box;
using engine::Quad;
using engine::Vertex;

constexpr double kCellSide = Trimmer::kCellSide;

/// Columns and rows of cells; `right` and `top` are the first beyond.
struct Block {
  int left, bottom, right, top;

  Box box() const { return {left * kCellSide, bottom * kCellSide, right * kCellSide, top * kCellSide}; }
  // One bit per column: left 2 and right 5 give 32 - 4 = 28, which is bits 2, 3 and 4. `right`
  // must stay below 64.
  std::uint64_t columns() const { return (1ULL << right) - (1ULL << left); }
};

Box boxAround(const Quad& quad) {
  const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
  const auto [bottom, top] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
  return {left, bottom, right, top};
}

Block cellsUnder(const Box& box) {
  // Rounds outwards, so x from 40 to 70 gives columns 1 and 2. Clamping leaves a box beyond the
  // screen without cells.
  const auto upTo = [](int limit, double cell) { return int(std::clamp<double>(cell, 0, limit)); };
  return {upTo(Trimmer::kColumns, box.left / kCellSide), upTo(Trimmer::kRows, box.bottom / kCellSide),
          upTo(Trimmer::kColumns, std::ceil(box.right / kCellSide)),
          upTo(Trimmer::kRows, std::ceil(box.top / kCellSide))};
}

Box overlap(const Box& a, const Box& b) {
  return {std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right), std::min(a.top, b.top)};
}

/// The region of its picture that a plain quad shows in a box.
engine::Crop regionIn(const Quad& quad, const Box& box) {
  // Two opposite corners are enough for an upright quad, and its having an area keeps both
  // divisors from being zero.
  const Vertex& from = quad[0];
  const Vertex& to = quad[2];
  const double across = (double(to.u) - from.u) / (double(to.x) - from.x);
  const double up = (double(to.v) - from.v) / (double(to.y) - from.y);
  return {from.u + (box.left - from.x) * across, from.v + (box.top - from.y) * up,
          from.u + (box.right - from.x) * across, from.v + (box.bottom - from.y) * up};
}

Quad pieceOf(const Quad& quad, const Box& box) {
  const engine::Crop region = regionIn(quad, box);
  const auto corner = [&](double x, double y, double u, double v) {
    return Vertex{float(x), float(y), float(u), float(v), quad[0].tint};
  };
  return {corner(box.left, box.bottom, region.left, region.bottom),
          corner(box.right, box.bottom, region.right, region.bottom),
          corner(box.right, box.top, region.right, region.top), corner(box.left, box.top, region.left, region.top)};
}

/// Takes the first run of cells out of a row, and out of the rows above for as long as they have all of it.
Block takeBlock(Trimmer::Cells& cells, int row) {
  // The row must have a cell set. A row of 0b0110 gives left 1 and right 3. `top` starts at the
  // row itself, so the loop clears that one first.
  const int left = std::countr_zero(cells[row]);
  Block block{left, row, left + std::countr_one(cells[row] >> left), row};
  const std::uint64_t run = block.columns();
  while (block.top < Trimmer::kRows && (cells[block.top] & run) == run) cells[block.top++] &= ~run;
  return block;
}

}  // namespace

void Trimmer::trim(const Quad& quad, const Coverage& coverage, bool unmasked, std::vector<Quad>& pieces) {
  const Box whole = boxAround(quad);
  const Block under = cellsUnder(whole);
  if (!plainRectangle(quad)) {
    // Cracks could open between the pieces of a slanting quad.
    const auto open = [&](std::uint64_t row) { return (under.columns() & ~row) != 0; };
    // One open cell beneath the quad is enough to keep it whole. It leaves `hidden` as it was.
    if (std::any_of(hidden.begin() + under.bottom, hidden.begin() + under.top, open)) pieces.push_back(quad);
    return;
  }

  // One corner's tint speaks for all four, since a plain rectangle is tinted evenly.
  const bool hides = unmasked && quad[0].tint[3] == 255;
  Cells seen{};
  for (int row = under.bottom; row < under.top; ++row) {
    for (int column = under.left; column < under.right; ++column) {
      const Block cell{column, row, column + 1, row + 1};
      if (hidden[row] & cell.columns()) continue;
      const auto [ink, gaps] = coverage.within(regionIn(quad, overlap(whole, cell.box())));
      if (ink) seen[row] |= cell.columns();
      // A cell that the quad's edge crosses stays open, because what lies behind shows beside it.
      if (hides && !gaps && covers(whole, cell.box())) hidden[row] |= cell.columns();
    }
  }
  // Waits until `seen` is complete, because a block also takes cells from the rows above.
  for (int row = under.bottom; row < under.top; ++row) {
    while (seen[row]) pieces.push_back(pieceOf(quad, overlap(whole, takeBlock(seen, row).box())));
  }
}

bool Trimmer::screenCovered() const {
  return std::ranges::all_of(hidden, [](std::uint64_t row) { return std::popcount(row) == kColumns; });
}

}  // namespace platform
