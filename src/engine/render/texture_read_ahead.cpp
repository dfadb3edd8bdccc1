// Reading a picture's file before its first drawing, a slice after each frame, with the copy fitted to the window
// that a picture of its size was last drawn from.

#include <chrono>
#include <map>
#include <tuple>
#include <utility>

#include "engine/render/pictures_ahead.h"
#include "engine/render/texture.h"
#include "engine/render/texture_internals.h"
#include "engine/resources/resources.h"

namespace engine {
using namespace texture_internals;

bool Texture::ReadAhead(double seconds) {
  if (_page) return _page->ReadAhead(seconds);
  // One still on its way is read when it is drawn, once it has come; it is not asked for, which would fetch the rooms
  // expected next before the one that the child is most likely to open.
  if (_file.empty() || IsUploaded() || !HasArrivedUnasked()) return true;
  if (_copy_ahead) return MakeCopyAhead(seconds);
  if (_ahead) return true;
  if (!_reader) _reader = std::make_unique<PictureReader>(ReadFile(_file).value_or(""));
  if (!_reader->Step(seconds)) return false;
  auto image = _reader->Take();
  _reader.reset();
  // A file that cannot be read is read again when it is drawn, which says so.
  if (!image || image->rgba.empty()) return true;
  if (_width == 0) Survey(*image);
  _ahead = std::move(image);
  // A picture as large as one that was drawn from a copy, as a room's background is, will likely be drawn as that one
  // was: its copy is made ahead too, in the slices that follow.
  const auto made = CopiesMade().find({_width, _height});
  if (_plain || !_parts.empty() || made == CopiesMade().end()) return true;
  _copy_ahead = std::make_unique<CopyAhead>();
  std::tie(_copy_ahead->level, _copy_ahead->fit) = made->second;
  return false;
}

bool Texture::MakeCopyAhead(double seconds) {
  using Clock = std::chrono::steady_clock;
  const auto end = PicturesAhead::SliceEnd(seconds);
  CopyAhead& copy = *_copy_ahead;
  if (_ahead) {
    // The level's pixels take a slice of their own.
    copy.from = LevelPixels(copy.level, std::exchange(_ahead, std::nullopt));
    copy.pixels = Image::Blank(copy.fit.pixels.x, copy.fit.pixels.y);
    return false;
  }
  // A few rows at a time, which take a phone's browser well under a millisecond.
  constexpr int kRows = 16;
  const Sampling sampling = SamplingOf(copy.from, copy.fit.edges);
  while (copy.rows_made < copy.pixels.height) {
    if (Clock::now() >= end) return false;
    const int bottom = std::min(copy.rows_made + kRows, copy.pixels.height);
    copy.from.SampleRows(copy.pixels, copy.rows_made, bottom, sampling.first, sampling.step);
    copy.rows_made = bottom;
  }
  copy.from = {};
  return true;
}

std::size_t Texture::BytesAhead() const {
  if (_page) return _page->BytesAhead();
  const std::size_t copy = _copy_ahead ? _copy_ahead->from.rgba.size() + _copy_ahead->pixels.rgba.size() : 0;
  return copy + (_ahead ? _ahead->rgba.size() : _reader ? _reader->Bytes() : 0);
}

void Texture::ForgetAhead() {
  if (_page) return _page->ForgetAhead();
  _reader.reset();
  _ahead.reset();
  _copy_ahead.reset();
}

std::map<std::pair<int, int>, std::pair<int, Texture::Fit>>& Texture::CopiesMade() {
  static auto& made = *new std::map<std::pair<int, int>, std::pair<int, Fit>>;
  return made;
}

}  // namespace engine
