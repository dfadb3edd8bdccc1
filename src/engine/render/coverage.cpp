#include "engine/render/coverage.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace engine {
namespace {

constexpr int kSmallestCell = 24, kMostCellsAcross = 20;
/// Filtering and halving reach so many pixels beyond a cell.
constexpr int kReach = 4;

enum class Cell { Clear, Mixed, Solid };

/// A rectangle of an image's alphas, which is surveyed as if it were an image of its own: `alphas` is the first
/// pixel's, and the others lie `step` bytes apart, in rows `stride` bytes apart.
struct Area {
  const std::uint8_t* alphas;
  std::size_t stride, step;
  int width, height;
  const std::uint8_t* At(int x, int y) const { return alphas + y * stride + x * step; }
};

/// In pixels from the top left.
struct Block {
  int left, right, top, bottom;
  Cell kind;
};

Cell KindOf(const Area& image, const Block& block) {
  const int left = std::max(0, block.left - kReach), right = std::min(image.width, block.right + kReach);
  std::uint8_t any = 0, all = 255;
  for (int y = std::max(0, block.top - kReach); y < std::min(image.height, block.bottom + kReach); ++y) {
    for (const std::uint8_t *alpha = image.At(left, y), *end = alpha + image.step * (right - left); alpha < end;
         alpha += image.step) {
      any |= *alpha;
      all &= *alpha;
    }
    if (any != 0 && all != 255) return Cell::Mixed;
  }
  return any == 0 ? Cell::Clear : Cell::Solid;
}

/// One row of cells, with neighbours of a kind joined.
std::vector<Block> Runs(const Area& image, int top, int cell) {
  std::vector<Block> runs;
  for (int left = 0; left < image.width; left += cell) {
    Block next{left, std::min(left + cell, image.width), top, std::min(top + cell, image.height)};
    next.kind = KindOf(image, next);
    if (runs.empty() || runs.back().kind != next.kind) runs.push_back(next);
    runs.back().right = next.right;
  }
  return runs;
}

/// Whether the solid blocks that touch one side of a block cover all of it. `across` and `along` give the side's
/// position and extent in a block, `facing` the position of the side that touches it.
template <typename Across, typename Along, typename Facing>
bool Covered(const std::vector<Block>& blocks, const Block& block, Across across, Along along, Facing facing) {
  std::vector<std::pair<int, int>> spans;
  for (const Block& other : blocks) {
    if (other.kind == Cell::Solid && facing(other) == across(block)) spans.push_back(along(other));
  }
  std::sort(spans.begin(), spans.end());
  auto [from, to] = along(block);
  for (const auto& [low, high] : spans) {
    if (low > from) break;
    from = std::max(from, high);
  }
  return from >= to;
}

/// A solid block's neighbours in its own rows are not solid, or they would be one run with it: only above and below
/// can it be joined.
std::uint8_t Joined(const std::vector<Block>& blocks, const Block& block) {
  const auto columns = [](const Block& b) { return std::pair(b.left, b.right); };
  std::uint8_t joined = 0;
  // The rows of pixels run down from the top, and the sides of a patch go with y up.
  if (Covered(blocks, block, std::mem_fn(&Block::top), columns, std::mem_fn(&Block::bottom))) joined |= kTop;
  if (Covered(blocks, block, std::mem_fn(&Block::bottom), columns, std::mem_fn(&Block::top))) joined |= kBottom;
  return joined;
}

std::vector<Patch> CoverageOf(const Area& image);

}  // namespace

std::vector<Patch> Coverage(const Image& image) { return Coverage(image, 0, 0, image.width, image.height); }

std::vector<Patch> Coverage(const Image& page, int left, int top, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  return CoverageOf(Area{page.At(left, top) + 3, 4 * static_cast<std::size_t>(page.width), 4, width, height});
}

std::vector<Patch> Coverage(const std::uint8_t* alphas, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  return CoverageOf(Area{alphas, static_cast<std::size_t>(width), 1, width, height});
}

namespace {

std::vector<Patch> CoverageOf(const Area& image) {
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
  for (const Block& block : blocks) {
    const auto& [left, right, top, bottom, kind] = block;
    const bool solid = kind == Cell::Solid;
    patches.push_back({{Vec2(left, size.y - bottom) / size, Vec2(right, size.y - top) / size},
                       solid,
                       solid ? Joined(blocks, block) : std::uint8_t(0)});
  }
  std::stable_partition(patches.begin(), patches.end(), std::mem_fn(&Patch::solid));
  return patches;
}

}  // namespace

}  // namespace engine
