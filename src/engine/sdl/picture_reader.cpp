#include "engine/render/picture_reader.h"

#include <webp/decode.h>

#include <algorithm>
#include <chrono>
#include <utility>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// The first slice's size, before the pace is known, and the least that a slice feeds.
constexpr std::size_t kFirstSlice = 16 * 1024, kLeastSlice = 4 * 1024;
// A decoder that waits for more bytes before it decodes a row takes little time for a slice, which is no measure of
// the next: a slice grows at most so many times over the last.
constexpr std::size_t kGrowth = 4;
constexpr int kLongestSide = 8192;

bool IsWebp(const std::string& bytes) {
  return bytes.size() >= 16 && bytes.starts_with("RIFF") && bytes.compare(8, 4, "WEBP") == 0;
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
  Image image = Image::Blank(width, height);
  _decoder = std::make_unique<Decoder>();
  _decoder->decoder = WebPINewRGB(MODE_RGBA, image.rgba.data(), image.rgba.size(), 4 * width);
  if (!_decoder->decoder) {
    _decoder.reset();
    return;
  }
  _image = std::move(image);
}

PictureReader::~PictureReader() = default;

bool PictureReader::Step(double seconds) {
  if (_done || !_decoder) return Feed(0);
  const std::size_t wanted =
      _pace > 0 ? std::min(static_cast<std::size_t>(_pace * seconds), kGrowth * _last_slice) : kFirstSlice;
  return Feed(std::max(wanted, kLeastSlice));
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
  const VP8StatusCode status =
      WebPIAppend(_decoder->decoder, reinterpret_cast<const std::uint8_t*>(_bytes.data()) + _fed, slice);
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
