#include "engine/render/picture_reader.h"

#include <webp/decode.h>

#include <algorithm>
#include <chrono>
#include <utility>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// Each slice is fed to the decoder in calls of about this long, the bytes of each sized from the pace of the last, so
// that a slice ends within a call of its time: a pace measured while the decoder waited for more bytes, as for a
// header, says nothing of the next call's, which may decode many rows.
constexpr double kCallSeconds = 0.0005;
// The least that a call feeds, the first call's before the pace is known, and how many times over the last a call's
// bytes grow at most.
constexpr std::size_t kLeastSlice = 1024, kFirstSlice = 4 * 1024, kGrowth = 2;
// A picture of few colours packs many rows into a byte: a backdrop of 1080 x 1920 pixels in 13 kB decoded half of
// itself from the first call's 4 kB, for 7 ms. So a call feeds no more than the bytes of so many of its rows, on
// average, until the pace is known, and at the least a call's few.
constexpr int kLeastRows = 16, kFirstRows = 64;
constexpr std::size_t kFewestBytes = 64;
constexpr int kLongestSide = 8192;

bool IsWebp(const std::string& bytes) {
  return bytes.size() >= 16 && bytes.starts_with("RIFF") && bytes.compare(8, 4, "WEBP") == 0;
}

std::uint32_t Little(const std::string& bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

/// The bytes that the decoder waits for before it decodes any row, which the first call feeds at once: a lossy
/// picture's first partition, which holds the modes of all its blocks, and an eighth of a lossless one, which it
/// takes before it reads the header.
std::size_t HeaderBytes(const std::string& bytes) {
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::size_t size = Little(bytes, at + 4, 4), data = at + 8;
    if (size > bytes.size() - data) break;
    if (bytes.compare(at, 4, "VP8 ") == 0 && data + 3 <= bytes.size()) {
      // The frame's tag gives the first partition's size; the key frame's start code and size follow the tag.
      constexpr std::size_t kFrameHeader = 10;
      return data + kFrameHeader + (Little(bytes, data, 3) >> 5 & 0x7ffff);
    }
    if (bytes.compare(at, 4, "VP8L") == 0) return data + size / 8 + 1;
    at = data + size + size % 2;
  }
  return kFirstSlice;
}

}  // namespace

struct PictureReader::Decoder {
  WebPIDecoder* decoder = nullptr;
  ~Decoder() { WebPIDelete(decoder); }
};

PictureReader::PictureReader(std::string bytes) : _bytes(std::move(bytes)) {
  int width = 0, height = 0;
  // Anything else, and a picture too large to be one of the game's, is left to Image::Decode, which says no to that.
  if (!IsWebp(_bytes) ||
      !WebPGetInfo(reinterpret_cast<const std::uint8_t*>(_bytes.data()), _bytes.size(), &width, &height) ||
      std::max(width, height) > kLongestSide) {
    return;
  }
  // The decoder writes every pixel of a picture that it reads to its end, and one that it cannot is let go.
  Image image = Image::Unfilled(width, height);
  _decoder = std::make_unique<Decoder>();
  _decoder->decoder = WebPINewRGB(MODE_RGBA, image.rgba.data(), image.rgba.size(), 4 * width);
  if (!_decoder->decoder) {
    _decoder.reset();
    return;
  }
  _image = std::move(image);
  const std::size_t header = std::min(HeaderBytes(_bytes), _bytes.size());
  const double per_row = static_cast<double>(_bytes.size() - header) / height;
  const auto rows = [per_row](int count) { return static_cast<std::size_t>(per_row * count); };
  _least = std::clamp(rows(kLeastRows), kFewestBytes, kLeastSlice);
  _first = std::clamp(rows(kFirstRows), _least, kFirstSlice);
}

PictureReader::~PictureReader() = default;

bool PictureReader::Step(double seconds) {
  if (_done || !_decoder) return Feed(0);
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  const double call = std::min(kCallSeconds, seconds);
  if (_fed == 0) {
    if (Feed(std::max(HeaderBytes(_bytes), _least))) return true;
    // Reading the header is no measure of decoding rows.
    _pace = 0;
  }
  while (Clock::now() < end) {
    const std::size_t wanted =
        _pace > 0 ? std::min(static_cast<std::size_t>(_pace * call), kGrowth * _last_slice) : _first;
    if (Feed(std::max(wanted, _least))) return true;
  }
  return false;
}

void PictureReader::Finish() { Feed(_bytes.size()); }

bool PictureReader::Feed(std::size_t slice) {
  if (_done) return true;
  if (!_decoder) {
    _image = Image::Decode(_bytes);
    _done = true;
    return true;
  }
  slice = std::min(slice, _bytes.size() - _fed);
  const auto start = Clock::now();
  // Given all the bytes so far, which stay where they are, the decoder copies none of them.
  const VP8StatusCode status =
      WebPIUpdate(_decoder->decoder, reinterpret_cast<const std::uint8_t*>(_bytes.data()), _fed + slice);
  const std::chrono::duration<double> took = Clock::now() - start;
  _fed += slice;
  _last_slice = slice;
  if (took.count() > 0) _pace = static_cast<double>(slice) / took.count();
  if (status == VP8_STATUS_SUSPENDED && _fed < _bytes.size()) return false;
  // A file that ends before its picture does is as unreadable as a broken one.
  if (status != VP8_STATUS_OK) _image.reset();
  _decoder.reset();
  _done = true;
  return true;
}

std::optional<Image> PictureReader::Take() {
  Finish();
  return std::exchange(_image, std::nullopt);
}

std::size_t PictureReader::Bytes() const { return _image ? _image->rgba.size() : 0; }

}  // namespace engine
