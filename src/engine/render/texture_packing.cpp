// The parts of a packed page: cut out of it, and halved each on its own with its rim, as the packer laid them.

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/render/texture_internals.h"

namespace engine {
using namespace texture_internals;

namespace {

/// Pastes a part of a page with its outermost pixels repeated `border` pixels around it, as filtering at its rim
/// would find them if it were a texture of its own.
void PasteWithRim(Image& page, const Image& part, int left, int top, int border) {
  for (int row = -border; row < part.height + border; ++row) {
    const int from_row = std::clamp(row, 0, part.height - 1);
    for (int column = -border; column < part.width + border; ++column) {
      const int from_column = std::clamp(column, 0, part.width - 1);
      std::copy_n(part.At(from_column, from_row), 4, page.At(left + column, top + row));
    }
  }
}

}  // namespace

namespace texture_internals {

Image Cut(const Image& image, const Rect& pixels) {
  const auto [left, top, width, height] = WholePixelsOf(pixels);
  Image part = Image::Blank(width, height);
  part.Paste(image, -left, -top);
  return part;
}

}  // namespace texture_internals

Image Texture::HalvedPage(const Image& page, int level) const {
  Image half = Image::Blank(Halvings(page.width, 1), Halvings(page.height, 1));
  for (const Texture* part : _parts) HalvePart(page, level, *part, half);
  return half;
}

void Texture::HalvePart(const Image& page, int level, const Texture& part, Image& half) const {
  const Rect& pixels = part._pixels;
  const Vec2 corner = pixels.min / static_cast<float>(1 << (level - 1));
  const Vec2 extent(Halvings(static_cast<int>(pixels.Size().x), level - 1),
                    Halvings(static_cast<int>(pixels.Size().y), level - 1));
  // Each part on its own, so that it comes out as its own picture would, however its size rounds.
  Image piece = Cut(page, {corner, corner + extent}).Halved();
  if (!piece.IsOpaque()) piece.BleedEdges();
  PasteWithRim(half, piece, static_cast<int>(corner.x) / 2, static_cast<int>(corner.y) / 2, kPackedBorder >> level);
}

}  // namespace engine
