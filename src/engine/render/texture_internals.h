#pragma once

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/render/display.h"
#include "engine/render/picture_reader.h"
#include "engine/render/texture.h"

/// What the files of engine::Texture share, and nothing else includes: its measures, the pictures that it keeps in the
/// display's memory, and the arithmetic of levels, parts and copies.
namespace engine::texture_internals {

constexpr int kLevels = 4;
// The packer lays each part of a page on a multiple of this many pixels with as many of its own rim around it, so
// that at every level a part starts on a whole pixel and keeps a pixel of rim.
constexpr int kPackedBorder = 8;
static_assert(kPackedBorder >> (kLevels - 1) >= 1);
// Filtering shrinks a picture cleanly to about half its size; below that a halved copy looks better.
constexpr float kSmallestShrink = 0.52f;
constexpr float kLargeArea = 300 * 300;
constexpr double kKeepLargeSeconds = 1, kKeepSmallSeconds = 30;
// A picture of its own is kept at the size it is drawn only where that spares a good part of a large texture.
constexpr int kFittedArea = 512 * 512;
constexpr float kWorthFitting = 0.9f;
// A size that changes from frame to frame, as in a zoom, is drawn from what is there until it has rested this long.
constexpr double kSettleSeconds = 0.5;

// Baked pictures are as many pixels to a canvas unit as a tall phone's screen has.
constexpr float kBakedPixelsPerUnit = 1080.f / 576;

/// How many frames have been drawn, as ReleaseUnused counts them.
extern long frames_drawn;

/// The pictures that have something in the display's memory.
std::set<Texture*>& Uploaded();
/// The pictures whose levels are being made away from the frames, the first asked for first.
std::vector<Texture*>& MakingLevels();
/// Lets go of what the canvas may still draw with in this frame, once the frame ends.
void Retire(std::unique_ptr<DeviceTexture>& texture);

/// A part's rectangle of a page, in whole pixels from the page's top left.
struct WholePixels {
  int left, top, width, height;
};

inline WholePixels WholePixelsOf(const Rect& pixels) {
  const auto whole = [](float pixel) { return static_cast<int>(pixel); };
  return {whole(pixels.min.x), whole(pixels.min.y), whole(pixels.Size().x), whole(pixels.Size().y)};
}

/// That rectangle of an image's pixels, as a picture of its own.
Image Cut(const Image& image, const Rect& pixels);

/// Where the first pixel of a copy falls in the pixels that it is made from, and how far apart the others are.
struct Sampling {
  Vec2 first, step;
};

/// Each pixel of a copy is what the window's pixel under it would take from the level's pixels, for a picture whose
/// edges lie so in the copy's pixels.
inline Sampling SamplingOf(const Image& level, const Rect& edges) {
  const Vec2 step = Vec2(level.width, level.height) / edges.Size();
  return {(Vec2(0.5f) - edges.min) * step, step};
}

/// How many pixels are left of so many once they have been halved that many times, as Image::Halved rounds.
inline int Halvings(int pixels, int level) {
  for (int i = 0; i < level; ++i) pixels = (pixels + 1) / 2;
  return pixels;
}

/// Which halved copy suits being drawn `wanted` pixels wide, for a picture of `width` pixels.
inline int LevelFor(float wanted, int width) {
  int level = 0;
  while (level + 1 < kLevels && wanted < kSmallestShrink * (width >> level)) ++level;
  return level;
}

}  // namespace engine::texture_internals

namespace engine {

/// A level that a picture drawn at a new size wants, made after frames a slice at a time: its pixels decoded, halved
/// a few parts or rows at a time, and uploaded.
struct Texture::LevelAhead {
  int level = 0;
  std::unique_ptr<PictureReader> reader;
  /// The pixels halved `at` times so far, and the next halving as far as it has been made.
  std::optional<Image> from;
  int at = 0;
  Image half;
  std::size_t made = 0;
  bool bled = false;
  /// For a picture drawn from a copy of what the window shows of it, where that copy is to fall; the copy is made
  /// from the level, a few rows at a time, and left for the frame that draws it.
  std::optional<Fit> fit;
  Image copy;
  int rows_made = 0;
};

}  // namespace engine
