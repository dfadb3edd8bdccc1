#include "engine/render/coverage.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kSmallestCell = 24, kMostCellsAcross = 20;
/// Filtering and halving reach so many pixels beyond a cell.
constexpr int kReach = 4;

enum class Cell { Clear, Mixed, Solid };

/// In pixels from the top left.
struct Block {
  int left, right, top, bottom;
  Cell kind;
};

Cell KindOf(const Image& image, const Block& block) {
  const int left = std::max(0, block.left - kReach), right = std::min(image.width, block.right + kReach);
  std::uint8_t any = 0, all = 255;
  for (int y = std::max(0, block.top - kReach); y < std::min(image.height, block.bottom + kReach); ++y) {
    for (const std::uint8_t *alpha = image.At(left, y) + 3, *end = alpha + 4 * (right - left); alpha < end;
         alpha += 4) {
      any |= *alpha;
      all &= *alpha;
    }
    if (any != 0 && all != 255) return Cell::Mixed;
  }
  return any == 0 ? Cell::Clear : Cell::Solid;
}

/// One row of cells, with neighbours of a kind joined.
std::vector<Block> Runs(const Image& image, int top, int cell) {
  std::vector<Block> runs;
  for (int left = 0; left < image.width; left += cell) {
    Block next{left, std::min(left + cell, image.width), top, std::min(top + cell, image.height)};
    next.kind = KindOf(image, next);
    if (runs.empty() || runs.back().kind != next.kind) runs.push_back(next);
    runs.back().right = next.right;
  }
  return runs;
}

}  // namespace

std::vector<Patch> Coverage(const Image& image) {
  const int cell = std::max(kSmallestCell, image.width / kMostCellsAcross);
  std::vector<Block> blocks;
  for (int top = 0; top < image.height; top += cell) {
    for (const Block& run : Runs(image, top, cell)) {
      const auto above = std::find_if(blocks.begin(), blocks.end(), [&](const Block& block) {
        return block.bottom == top && block.left == run.left && block.right == run.right && block.kind == run.kind;
      });
      if (above != blocks.end()) {
        above->bottom = run.bottom;
      } else if (run.kind != Cell::Clear) {
        blocks.push_back(run);
      }
    }
  }

  const Vec2 size(image.width, image.height);
  std::vector<Patch> patches;
  for (const auto& [left, right, top, bottom, kind] : blocks) {
    patches.push_back({{Vec2(left, size.y - bottom) / size, Vec2(right, size.y - top) / size}, kind == Cell::Solid});
  }
  std::stable_partition(patches.begin(), patches.end(), std::mem_fn(&Patch::solid));
  return patches;
}

}  // namespace engine
