#include "engine/render/image.h"

#include <algorithm>
#include <cstring>

namespace engine {

Image Image::Blank(int width, int height) {
  return {width, height, std::vector<std::uint8_t>(4 * static_cast<std::size_t>(width) * height)};
}

bool Image::IsOpaque() const {
  for (std::size_t i = 3; i < rgba.size(); i += 4) {
    if (rgba[i] != 255) return false;
  }
  return true;
}

Image Image::Halved() const {
  Image half = Blank((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const int below = std::min(2 * y + 1, height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int right = std::min(2 * x + 1, width - 1);
      const std::uint8_t *a = At(2 * x, 2 * y), *b = At(right, 2 * y), *c = At(2 * x, below), *d = At(right, below);
      std::uint8_t* out = half.At(x, y);
      // Weighted by alpha, so that clear pixels do not darken an edge.
      const int cover = a[3] + b[3] + c[3] + d[3];
      for (int i = 0; i < 3 && cover > 0; ++i) out[i] = (a[i] * a[3] + b[i] * b[3] + c[i] * c[3] + d[i] * d[3]) / cover;
      out[3] = (cover + 2) / 4;
    }
  }
  return half;
}

void Image::Paste(const Image& other, int left, int top) {
  const int from = std::max(0, -left), count = std::min(other.width, width - left) - from;
  for (int y = std::max(0, -top); y < std::min(other.height, height - top) && count > 0; ++y) {
    std::memcpy(At(left + from, top + y), other.At(from, y), 4 * static_cast<std::size_t>(count));
  }
}

void Image::BleedEdges() {
  const auto borrow = [this](std::uint8_t* pixel, int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height || At(x, y)[3] == 0) return false;
    std::memcpy(pixel, At(x, y), 3);
    return true;
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* pixel = At(x, y);
      if (pixel[3] != 0) continue;
      for (int step = 0; step < 9 && !borrow(pixel, x + step % 3 - 1, y + step / 3 - 1);) ++step;
    }
  }
}

}  // namespace engine
