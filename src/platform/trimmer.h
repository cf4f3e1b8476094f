#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/draw_list.h"
#include "platform/coverage.h"

namespace platform {

/// Cuts a frame's quads down to the cells of the screen in which they can be seen: where their picture has ink, and
/// nothing opaque lies in front. Without a GPU every pixel's work counts.
class Trimmer {
 public:
  static constexpr int kCellSide = 32;
  static constexpr int kColumns = int(engine::kScreenSize.width) / kCellSide;
  static constexpr int kRows = int(engine::kScreenSize.height) / kCellSide;
  /// For each row of cells from the bottom, a bit for each cell from the left.
  using Cells = std::array<std::uint64_t, kRows>;

  /// Takes the quads from front to back, and adds what is left of each to `pieces`. A mask, or a quad drawn through
  /// one, hides nothing.
  void trim(const engine::Quad& quad, const Coverage& coverage, bool unmasked, std::vector<engine::Quad>& pieces);
  /// Whether the quads so far leave nothing of the last frame.
  bool screenCovered() const;

 private:
  Cells hidden{};
};

}  // namespace platform
