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

namespace {

/// One row of a halved image, from the two rows of the image above and below it (the same one for an image's odd last
/// row).
void HalveRow(const std::uint8_t* upper, const std::uint8_t* lower, int width, std::uint8_t* out, int half_width) {
  for (int x = 0; x < half_width; ++x) {
    const int right = std::min(2 * x + 1, width - 1);
    const std::uint8_t *a = upper + 8 * x, *b = upper + 4 * right, *c = lower + 8 * x, *d = lower + 4 * right;
    // Weighted by alpha, so that clear pixels do not darken an edge. Four opaque pixels weigh alike, and their mean is
    // the same without the division by a weight, which costs most of the time that halving takes.
    const int cover = a[3] + b[3] + c[3] + d[3];
    if (cover == 4 * 255) {
      for (int i = 0; i < 3; ++i) out[i] = static_cast<std::uint8_t>((a[i] + b[i] + c[i] + d[i]) / 4);
      out[3] = 255;
    } else {
      // Four clear pixels make a clear black one.
      for (int i = 0; i < 3; ++i) {
        out[i] = cover > 0 ? (a[i] * a[3] + b[i] * b[3] + c[i] * c[3] + d[i] * d[3]) / cover : 0;
      }
      out[3] = (cover + 2) / 4;
    }
    out += 4;
  }
}

using Tap = RowsInto::Tap;

/// Where each pixel's centre falls. Past the edge the edge's own pixel is taken.
std::vector<Tap> Taps(int from, int to, double first, double step) {
  std::vector<Tap> taps(to);
  for (int i = 0; i < to; ++i) {
    const double at = std::clamp(first + i * step - 0.5, 0.0, from - 1.0);
    const int below = static_cast<int>(at);
    taps[i] = {below, std::min(below + 1, from - 1), static_cast<int>(std::lround((at - below) * 256))};
  }
  return taps;
}

/// One row of a sampled image, from the two rows of the source that it lies between, `down` 256ths of the way to the
/// second. `blend` holds a row of the source.
template <typename Columns>
void SampleRow(const std::uint8_t* upper, const std::uint8_t* lower, int down, const Columns& columns,
               std::vector<int>& blend, std::uint8_t* out) {
  // The two rows blended first, and then each pair of their pixels.
  for (std::size_t i = 0; i < blend.size(); ++i) blend[i] = upper[i] * (256 - down) + lower[i] * down;
  for (const auto& [left, right, across] : columns) {
    for (int channel = 0; channel < 4; ++channel) {
      const int mixed = blend[4 * left + channel] * (256 - across) + blend[4 * right + channel] * across;
      *out++ = static_cast<std::uint8_t>((mixed + (1 << 15)) >> 16);
    }
  }
}

}  // namespace

void Image::HalveRows(Image& half, int top, int bottom) const {
  for (int y = top; y < bottom; ++y) {
    HalveRow(At(0, 2 * y), At(0, std::min(2 * y + 1, height - 1)), width, half.At(0, y), half.width);
  }
}

Image Image::Sampled(int new_width, int new_height, glm::vec2 first, glm::vec2 step) const {
  Image sampled = Blank(new_width, new_height);
  SampleRows(sampled, 0, new_height, first, step);
  return sampled;
}

void Image::SampleRows(Image& sampled, int top, int bottom, glm::vec2 first, glm::vec2 step) const {
  const std::vector<Tap> columns = Taps(width, sampled.width, first.x, step.x),
                         rows = Taps(height, bottom, first.y, step.y);
  std::vector<int> blend(4 * static_cast<std::size_t>(width));
  for (int y = top; y < bottom; ++y) {
    const auto [above, below, down] = rows[y];
    SampleRow(At(0, above), At(0, below), down, columns, blend, sampled.At(0, y));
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

RowsInto::RowsInto(int width, int height, int halvings, bool bleed, std::optional<Sampling> sampling)
    : _sampling(sampling) {
  for (int i = 0; i < halvings; ++i) {
    Halving halving;
    halving.pair = Image::Unfilled(width, 2);
    halving.height = height;
    width = (width + 1) / 2;
    height = (height + 1) / 2;
    halving.half = Image::Unfilled(width, 1);
    _halvings.push_back(std::move(halving));
  }
  _halved_height = height;
  if (bleed) {
    _unbled = Image::Unfilled(width, 3);
    _bled = Image::Unfilled(width, 1);
  }
  if (!_sampling) {
    _made = Image::Unfilled(width, height);
    return;
  }
  _columns = Taps(width, _sampling->width, _sampling->first.x, _sampling->step.x);
  _rows = Taps(height, _sampling->height, _sampling->first.y, _sampling->step.y);
  _last = Image::Unfilled(width, 2);
  _blend.resize(4 * static_cast<std::size_t>(width));
  _made = Image::Unfilled(_sampling->width, _sampling->height);
}

void RowsInto::Take(const std::uint8_t* row) { TakeAt(0, row); }

void RowsInto::TakeAt(std::size_t stage, const std::uint8_t* row) {
  if (stage < _halvings.size()) {
    Halving& halving = _halvings[stage];
    const int width = halving.pair.width;
    std::memcpy(halving.pair.At(0, halving.rows % 2), row, 4 * static_cast<std::size_t>(width));
    ++halving.rows;
    // A pair, or the odd last row alone, which is its own pair as Halved takes it.
    if (halving.rows % 2 == 1 && halving.rows < halving.height) return;
    HalveRow(halving.pair.At(0, 0), halving.pair.At(0, halving.rows % 2 == 0 ? 1 : 0), width, halving.half.At(0, 0),
             halving.half.width);
    return TakeAt(stage + 1, halving.half.At(0, 0));
  }
  if (_unbled.rgba.empty()) return TakeHalved(row);
  const int y = _halved_rows++;
  std::memcpy(_unbled.At(0, y % 3), row, 4 * static_cast<std::size_t>(_unbled.width));
  // A row is bled once the one below it has come, or as the last.
  if (y > 0) Bleed(y - 1);
  if (y == _halved_height - 1) Bleed(y);
}

void RowsInto::Bleed(int y) {
  const int width = _unbled.width;
  const std::uint8_t* rows[3] = {y > 0 ? _unbled.At(0, (y - 1) % 3) : nullptr, _unbled.At(0, y % 3),
                                 y + 1 < _halved_height ? _unbled.At(0, (y + 1) % 3) : nullptr};
  std::memcpy(_bled.At(0, 0), rows[1], 4 * static_cast<std::size_t>(width));
  // As BleedEdges gives it: a clear pixel takes the colour of the first seen one around it, above before beside, and
  // left before right. What has been bled stays clear, and is never taken from, so each row's own pixels serve.
  for (int x = 0; x < width; ++x) {
    std::uint8_t* pixel = _bled.At(x, 0);
    if (pixel[3] != 0) continue;
    for (int step = 0; step < 9; ++step) {
      const std::uint8_t* row = rows[step / 3];
      const int beside = x + step % 3 - 1;
      if (!row || beside < 0 || beside >= width || row[4 * beside + 3] == 0) continue;
      std::memcpy(pixel, row + 4 * beside, 3);
      break;
    }
  }
  TakeHalved(_bled.At(0, 0));
}

void RowsInto::TakeHalved(const std::uint8_t* row) {
  const int y = _taken++;
  if (_band) {
    const int rows = _made.height, at = y % rows;
    std::memcpy(_made.At(0, at), row, 4 * static_cast<std::size_t>(_made.width));
    if (at + 1 < rows && y + 1 < _halved_height) return;
    // The last band, of fewer rows, is the first of them.
    _made.height = at + 1;
    _band(_made, y - at, _halved_height);
    _made.height = rows;
    return;
  }
  if (!_sampling) {
    if (y < _made.height) std::memcpy(_made.At(0, y), row, 4 * static_cast<std::size_t>(_made.width));
    return;
  }
  std::memcpy(_last.At(0, 0), _last.At(0, 1), 4 * static_cast<std::size_t>(_last.width));
  std::memcpy(_last.At(0, 1), row, 4 * static_cast<std::size_t>(_last.width));
  // Each row of the copy is made once the second of the rows that it lies between has come: the first is that one,
  // or the one before.
  for (; _made_rows < _made.height && _rows[_made_rows].second <= y; ++_made_rows) {
    const auto [above, below, down] = _rows[_made_rows];
    SampleRow(_last.At(0, above == y ? 1 : 0), _last.At(0, below == y ? 1 : 0), down, _columns, _blend,
              _made.At(0, _made_rows));
  }
}

void RowsInto::InBands(int rows, Band band) {
  _made = Image::Unfilled(_made.width, std::min(rows, _halved_height));
  _band = std::move(band);
}

}  // namespace engine
