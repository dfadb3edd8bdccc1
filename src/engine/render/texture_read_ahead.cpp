// Reading a picture's file before its first drawing, a slice after each frame, with the copy fitted to the window
// that a picture of its size was last drawn from.

#include <algorithm>
#include <chrono>
#include <map>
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
  // was: its copy is made ahead too, in the slices that follow, from the rows of the pixels read, which are kept until
  // then.
  const auto made = CopiesMade().find({_width, _height});
  if (_plain || !_parts.empty() || made == CopiesMade().end()) return true;
  _copy_ahead = std::make_unique<CopyAhead>();
  auto& [level, fit] = made->second;
  _copy_ahead->level = level;
  _copy_ahead->fit = fit;
  const Sampling sampled = SamplingOf({Halvings(_ahead->width, level), Halvings(_ahead->height, level), {}}, fit.edges);
  // Bled as LevelPixels bleeds a level: that of an opaque picture stays as it is.
  _copy_ahead->rows =
      std::make_unique<RowsInto>(_ahead->width, _ahead->height, level, true,
                                 RowsInto::Sampling{fit.pixels.x, fit.pixels.y, sampled.first, sampled.step});
  return false;
}

bool Texture::MakeCopyAhead(double seconds) {
  using Clock = std::chrono::steady_clock;
  const auto end = PicturesAhead::SliceEnd(seconds);
  CopyAhead& copy = *_copy_ahead;
  // A few rows at a time, which take a phone's browser well under a millisecond, so that a slice ends within its
  // time: the whole of a background's level took several times a slice.
  constexpr int kRows = 16;
  while (copy.rows && _ahead) {
    if (Clock::now() >= end) return false;
    copy.Take(*_ahead, kRows);
    if (!copy.rows) _ahead.reset();
  }
  return true;
}

void Texture::CopyAhead::Take(const Image& from, int count) {
  const int bottom = std::min(rows_taken + count, from.height);
  for (; rows_taken < bottom; ++rows_taken) rows->Take(from.At(0, rows_taken));
  if (rows_taken < from.height) return;
  pixels = rows->Made();
  rows.reset();
}

std::size_t Texture::BytesAhead() const {
  if (_page) return _page->BytesAhead();
  const auto made = [](const CopyAhead& copy) {
    return copy.rows ? 4 * static_cast<std::size_t>(copy.fit.pixels.x) * copy.fit.pixels.y : copy.pixels.rgba.size();
  };
  const std::size_t copy = _copy_ahead ? made(*_copy_ahead) : 0;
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
