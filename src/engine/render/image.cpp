#include "engine/render/image.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace engine {

Pixels::Pixels(std::size_t size) : _bytes(new std::uint8_t[size]), _size(size) { std::memset(data(), 0, size); }

Pixels Pixels::Unfilled(std::size_t size) {
  Pixels pixels;
  pixels._bytes.reset(new std::uint8_t[size]);
  pixels._size = size;
  return pixels;
}

Pixels::Pixels(std::initializer_list<std::uint8_t> bytes)
    : _bytes(new std::uint8_t[bytes.size()]), _size(bytes.size()) {
  std::copy(bytes.begin(), bytes.end(), data());
}

Pixels::Pixels(const Pixels& other) : _bytes(new std::uint8_t[other._size]), _size(other._size) {
  if (_size > 0) std::memcpy(data(), other.data(), _size);
}

Pixels& Pixels::operator=(const Pixels& other) {
  if (this != &other) *this = Pixels(other);
  return *this;
}

Pixels::Pixels(Pixels&& other) noexcept : _bytes(std::move(other._bytes)), _size(std::exchange(other._size, 0)) {}

Pixels& Pixels::operator=(Pixels&& other) noexcept {
  _bytes = std::move(other._bytes);
  _size = std::exchange(other._size, 0);
  return *this;
}

bool Pixels::operator==(const Pixels& other) const {
  return _size == other._size && (_size == 0 || std::memcmp(data(), other.data(), _size) == 0);
}

Image Image::Blank(int width, int height) {
  return {width, height, Pixels(4 * static_cast<std::size_t>(width) * height)};
}

Image Image::Unfilled(int width, int height) {
  return {width, height, Pixels::Unfilled(4 * static_cast<std::size_t>(width) * height)};
}

bool Image::IsOpaque() const {
  for (std::size_t i = 3; i < rgba.size(); i += 4) {
    if (rgba[i] != 255) return false;
  }
  return true;
}

Image Image::Halved() const {
  Image half = Blank((width + 1) / 2, (height + 1) / 2);
  HalveRows(half, 0, half.height);
  return half;
}

void Image::HalveRows(Image& half, int top, int bottom) const {
  for (int y = top; y < bottom; ++y) {
    const int below = std::min(2 * y + 1, height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int right = std::min(2 * x + 1, width - 1);
      const std::uint8_t *a = At(2 * x, 2 * y), *b = At(right, 2 * y), *c = At(2 * x, below), *d = At(right, below);
      std::uint8_t* out = half.At(x, y);
      // Weighted by alpha, so that clear pixels do not darken an edge. Four opaque pixels weigh alike, and their
      // mean is the same without the division by a weight, which costs most of the time that halving takes.
      const int cover = a[3] + b[3] + c[3] + d[3];
      if (cover == 4 * 255) {
        for (int i = 0; i < 3; ++i) out[i] = static_cast<std::uint8_t>((a[i] + b[i] + c[i] + d[i]) / 4);
        out[3] = 255;
        continue;
      }
      for (int i = 0; i < 3 && cover > 0; ++i) out[i] = (a[i] * a[3] + b[i] * b[3] + c[i] * c[3] + d[i] * d[3]) / cover;
      out[3] = (cover + 2) / 4;
    }
  }
}

Image Image::Sampled(int new_width, int new_height, glm::vec2 first, glm::vec2 step) const {
  Image sampled = Blank(new_width, new_height);
  SampleRows(sampled, 0, new_height, first, step);
  return sampled;
}

void Image::SampleRows(Image& sampled, int top, int bottom, glm::vec2 first, glm::vec2 step) const {
  // Where each pixel's centre falls between two of the source's, and how near the second, in 256ths. Past the edge
  // the edge's own pixel is taken.
  struct Tap {
    int first, second, weight;
  };
  const auto taps = [](int from, int to, double first, double step) {
    std::vector<Tap> taps(to);
    for (int i = 0; i < to; ++i) {
      const double at = std::clamp(first + i * step - 0.5, 0.0, from - 1.0);
      const int below = static_cast<int>(at);
      taps[i] = {below, std::min(below + 1, from - 1), static_cast<int>(std::lround((at - below) * 256))};
    }
    return taps;
  };
  const std::vector<Tap> columns = taps(width, sampled.width, first.x, step.x),
                         rows = taps(height, bottom, first.y, step.y);
  std::vector<int> blend(4 * static_cast<std::size_t>(width));
  for (int y = top; y < bottom; ++y) {
    const auto [above, below, down] = rows[y];
    // The two rows blended first, and then each pair of their pixels.
    const std::uint8_t *upper = At(0, above), *lower = At(0, below);
    for (std::size_t i = 0; i < blend.size(); ++i) blend[i] = upper[i] * (256 - down) + lower[i] * down;
    std::uint8_t* out = sampled.At(0, y);
    for (const auto& [left, right, across] : columns) {
      for (int channel = 0; channel < 4; ++channel) {
        const int mixed = blend[4 * left + channel] * (256 - across) + blend[4 * right + channel] * across;
        *out++ = static_cast<std::uint8_t>((mixed + (1 << 15)) >> 16);
      }
    }
  }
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
  // Whether a pixel of a row, or one beside it, is seen, at x + 1 for the pixel at x. Most clear pixels have no seen
  // one around them, and nothing to borrow. No alpha changes here, so what is seen stays so.
  const auto seen_near = [this](int y, std::vector<std::uint8_t>& near) {
    std::fill(near.begin(), near.end(), 0);
    if (y < 0 || y >= height) return;
    for (int x = 0; x < width; ++x) {
      if (At(x, y)[3] != 0) near[x] = near[x + 1] = near[x + 2] = 1;
    }
  };
  std::vector<std::uint8_t> above(width + 2), here(width + 2), below(width + 2);
  seen_near(0, here);
  for (int y = 0; y < height; ++y) {
    seen_near(y + 1, below);
    for (int x = 0; x < width; ++x) {
      std::uint8_t* pixel = At(x, y);
      if (pixel[3] != 0 || !(above[x + 1] | here[x + 1] | below[x + 1])) continue;
      for (int step = 0; step < 9 && !borrow(pixel, x + step % 3 - 1, y + step / 3 - 1);) ++step;
    }
    std::swap(above, here);
    std::swap(here, below);
  }
}

}  // namespace engine
