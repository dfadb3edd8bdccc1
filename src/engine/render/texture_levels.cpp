// The levels of a picture, each halved once more than the one before: uploaded as a frame asks for them, or, where
// pictures are read ahead, made after frames a slice at a time and let go once long undrawn.

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/coverage.h"
#include "engine/render/pictures_ahead.h"
#include "engine/render/texture.h"
#include "engine/render/texture_internals.h"
#include "engine/resources/resources.h"
#include "engine/time/clock.h"

namespace engine {
using namespace texture_internals;

namespace texture_internals {

std::vector<Texture*>& MakingLevels() {
  static auto& making = *new std::vector<Texture*>;
  return making;
}

}  // namespace texture_internals

DeviceTexture* Texture::Level(int level, std::optional<Image> image, int* drawn, bool resizing) {
  const double now = Clock::RealTime();
  _last_drawn = now;
  // One whose size was read first is surveyed as its rows are decoded into its texture.
  const bool rows = _width == 0 && _rows_file && !image;
  if (_width == 0 && !rows) image = Read();
  if (_plain) return nullptr;
  const int asked = level;
  const bool has_level = std::any_of(_levels.begin(), _levels.end(), [](const auto& made) { return made != nullptr; });
  if (!_levels[level] && (PicturesAhead::Active() || (resizing && has_level && !image && !rows))) {
    // Where another level is there already, the frame draws from the nearest sharper one, or else the nearest, and
    // the one it wants is made after frames once the picture has stayed at its size a while: a popup that scales in
    // would otherwise decode its pictures once for each level that it passes. Where pictures are read ahead, so is a
    // picture that is first drawn at a new size, and one that has none is first made at its sharpest, which asks for
    // no halving in this frame, and which a picture that grows will want soon. Elsewhere that is made at the level
    // asked for, which holds less memory, and so is the level of a picture that comes into view at a new size, such
    // as an icon of a page that the room draws larger.
    int nearest = -1;
    for (int other = level - 1; other >= 0 && nearest < 0; --other) {
      if (_levels[other]) nearest = other;
    }
    for (int other = level + 1; other < kLevels && nearest < 0; ++other) {
      if (_levels[other]) nearest = other;
    }
    if (nearest < 0 || image || rows) nearest = 0;
    if (nearest != level) Want(level);
    level = nearest;
  }
  if (!_levels[level]) MakeLevel(level, std::move(image));
  _uses[level].drawn = now;
  if (level == asked) _uses[level].suited = true;
  if (drawn) *drawn = level;
  return _levels[level].get();
}

void Texture::MakeLevel(int level, std::optional<Image> image) {
  if (!image) _levels[level] = UploadRows(level, image);
  if (!_levels[level]) _levels[level] = Display::Current().Upload(LevelPixels(level, std::move(image)));
  _uses[level].suited = false;
  Uploaded().insert(this);
  // Drawn from a level, it has no use for a copy made ahead.
  _copy_ahead.reset();
}

Image Texture::LevelPixels(int level, std::optional<Image> image) {
  if (!image && level > 0) {
    if (auto made = RowsOf(level, nullptr, image)) return std::move(*made);
  }
  if (!image) image = Read();
  for (int i = 1; i <= level; ++i) image = _parts.empty() ? image->Halved() : HalvedPage(*image, i);
  // The parts of a page were bled as they were packed, and again as they were halved.
  if (_parts.empty() && !image->IsOpaque()) image->BleedEdges();
  return std::move(*image);
}

bool Texture::RowsSize(glm::ivec2& size) {
  if (_file.empty() || _page || !_parts.empty() || _ahead || _reader || _file.extension() != ".png") return false;
  _rows_file = ReadFile(_file);
  // One that cannot be read so is read whole, from the bytes that are here.
  return _rows_file && Image::RowsSize(*_rows_file, &size.x, &size.y);
}

std::unique_ptr<DeviceTexture> Texture::UploadRows(int level, std::optional<Image>& whole) {
  std::unique_ptr<DeviceTexture> texture;
  const auto band = [&](const Image& rows, int top, int height) {
    if (!texture) texture = Display::Current().Unfilled(rows.width, height);
    Display::Current().Update(texture.get(), rows, 0, top);
  };
  // One that could not be read to its end is let go, half filled, before anything has drawn it.
  if (!RowsOf(level, nullptr, whole, band)) return nullptr;
  return texture;
}

std::optional<Image> Texture::RowsOf(int level, const Fit* fit, std::optional<Image>& whole,
                                     const RowsInto::Band& band) {
  if (_file.empty() || _page || !_parts.empty() || _ahead || _reader) return std::nullopt;
  if (_width == 0 && !_rows_file) return std::nullopt;
  const auto bytes = _rows_file ? std::exchange(_rows_file, std::nullopt) : ReadFile(_file);
  if (!bytes) return std::nullopt;
  int width = _width, height = _height;
  if (width == 0 && !Image::RowsSize(*bytes, &width, &height)) return std::nullopt;
  std::optional<RowsInto::Sampling> sampling;
  if (fit) {
    const Image level_size{Halvings(width, level), Halvings(height, level), {}};
    const Sampling sampled = SamplingOf(level_size, fit->edges);
    sampling = {fit->pixels.x, fit->pixels.y, sampled.first, sampled.step};
  }
  // The levels are bled as LevelPixels bleeds them: that of an opaque picture stays as it is.
  RowsInto rows(width, height, level, true, sampling);
  constexpr int kBand = 64;
  if (band) rows.InBands(kBand, band);
  // Surveyed as it is read, from its alphas, which take a quarter of its pixels.
  const bool survey = _width == 0;
  std::vector<std::uint8_t> alphas(survey ? static_cast<std::size_t>(width) * height : 0);
  std::uint8_t* alpha = alphas.data();
  bool plain = true;
  const auto take = [&](const std::uint8_t* row) {
    if (survey) {
      for (int x = 0; x < width; ++x) *alpha++ = row[4 * x + 3];
      plain =
          plain && std::all_of(row, row + 4 * static_cast<std::size_t>(width), [](auto byte) { return byte == 255; });
    }
    rows.Take(row);
  };
  if (!Image::DecodeRows(*bytes, width, height, take)) {
    whole = Image::Decode(*bytes);
    if (whole && survey) Survey(*whole);
    return std::nullopt;
  }
  if (survey) {
    _width = width;
    _height = height;
    _patches = Coverage(alphas.data(), width, height);
    _plain = plain;
  }
  return rows.Made();
}

Image Texture::CopyPixels(int level, const Fit& fit, std::optional<Image> image) {
  if (!image) {
    if (auto made = RowsOf(level, &fit, image)) return std::move(*made);
  }
  const Image pixels = LevelPixels(level, std::move(image));
  const Sampling sampling = SamplingOf(pixels, fit.edges);
  return pixels.Sampled(fit.pixels.x, fit.pixels.y, sampling.first, sampling.step);
}

void Texture::LetGoUndrawnLevels() {
  const int count = static_cast<int>(_levels.size());
  // The sharpest level that has been drawn at a size that asks for it stays while a softer one is drawn: back at that
  // size, as Tollimo is on coming back from a place that showed him smaller, the picture would otherwise be drawn
  // blurred from the softer one until that level had been decoded again. One that was only uploaded first, as the
  // sharpest level of an icon that is always drawn small, goes, and so do they all for a picture drawn from a copy of
  // what the window shows of it.
  int kept = 0;
  while (kept < count && !(_levels[kept] && _uses[kept].suited)) ++kept;
  bool softer = false;
  for (int level = count - 1; level >= 0; --level) {
    if (!_levels[level]) continue;
    if (_uses[level].drawn + kKeepLargeSeconds >= _last_drawn || (level == kept && softer)) {
      softer = softer || level > kept;
      continue;
    }
    _levels[level].reset();
  }
}

void Texture::Want(int level) {
  LevelUse& use = _uses[level];
  const double now = Clock::RealTime();
  // Wanted in this frame or the one before, it has been wanted since then.
  if (use.asked_frame + 1 < frames_drawn) use.asked_since = now;
  use.asked_frame = frames_drawn;
  if (_level_ahead || now - use.asked_since < kSettleSeconds) return;
  _level_ahead = std::make_unique<LevelAhead>();
  _level_ahead->level = level;
  MakingLevels().push_back(this);
}

void Texture::StopLevelAhead() {
  _level_ahead.reset();
  std::erase(MakingLevels(), this);
}

bool Texture::MakeLevelsAhead(double seconds) {
  using Clock = std::chrono::steady_clock;
  const auto end = PicturesAhead::SliceEnd(seconds);
  while (!MakingLevels().empty()) {
    const std::chrono::duration<double> left = end - Clock::now();
    if (left.count() <= 0) return false;
    Texture& picture = *MakingLevels().front();
    if (!picture.MakeLevelAhead(left.count())) return false;
    picture.StopLevelAhead();
    // Where nothing is read ahead, a level is made whole, and one after a frame: the pages that a popup wants as it
    // comes to rest, decoded after one frame together, would make that frame one of the slowest.
    if (!PicturesAhead::Active()) break;
  }
  return MakingLevels().empty();
}

bool Texture::MakeLevelAhead(double seconds) {
  using Clock = std::chrono::steady_clock;
  const auto end = PicturesAhead::SliceEnd(seconds);
  LevelAhead& ahead = *_level_ahead;
  // Let go, or to be surveyed again, it is made in the frame that draws it next.
  if ((!ahead.fit && _levels[ahead.level]) || !IsUploaded() || _width == 0) return true;
  if (!PicturesAhead::Active() && !ahead.fit) {
    // Where nothing is read ahead, the level is made at once as a frame makes it, from the rows of its file where it
    // can be, which holds no more than the level: a decoder fed in slices would hold the whole picture meanwhile.
    MakeLevel(ahead.level, std::nullopt);
    _uses[ahead.level].drawn = engine::Clock::RealTime();
    return true;
  }
  if (!ahead.from) {
    if (_file.empty()) {
      ahead.from = _source();
    } else {
      if (!ahead.reader) ahead.reader = std::make_unique<PictureReader>(ReadFile(_file).value_or(""));
      if (!ahead.reader->Step(seconds)) return false;
      ahead.from = ahead.reader->Take();
      ahead.reader.reset();
    }
    if (!ahead.from || ahead.from->width != _width || ahead.from->height != _height) {
      // Pixels that cannot be read now, or have changed, are asked for again once the size has stayed a while again.
      _uses[ahead.level].asked_frame = -2;
      return true;
    }
    return false;
  }
  // A few parts of a page, or rows of a picture, at a time, which take a phone's browser well under a millisecond.
  constexpr std::size_t kParts = 4;
  constexpr int kRows = 32;
  Image& from = *ahead.from;
  while (ahead.at < ahead.level) {
    if (Clock::now() >= end) return false;
    if (ahead.half.rgba.empty()) ahead.half = Image::Blank(Halvings(from.width, 1), Halvings(from.height, 1));
    const std::size_t total = _parts.empty() ? static_cast<std::size_t>(ahead.half.height) : _parts.size();
    const std::size_t next = std::min(ahead.made + (_parts.empty() ? kRows : kParts), total);
    if (_parts.empty()) {
      from.HalveRows(ahead.half, static_cast<int>(ahead.made), static_cast<int>(next));
    } else {
      for (std::size_t part = ahead.made; part < next; ++part) HalvePart(from, ahead.at + 1, *_parts[part], ahead.half);
    }
    ahead.made = next;
    if (ahead.made < total) continue;
    from = std::move(ahead.half);
    ahead.half = {};
    ahead.made = 0;
    ++ahead.at;
  }
  if (Clock::now() >= end) return false;
  // The parts of a page were bled as they were packed, and again as they were halved.
  if (_parts.empty() && !ahead.bled && !from.IsOpaque()) from.BleedEdges();
  ahead.bled = true;
  if (ahead.fit) {
    constexpr int kCopyRows = 16;
    if (ahead.copy.rgba.empty()) ahead.copy = Image::Blank(ahead.fit->pixels.x, ahead.fit->pixels.y);
    const Sampling sampling = SamplingOf(from, ahead.fit->edges);
    while (ahead.rows_made < ahead.copy.height) {
      if (Clock::now() >= end) return false;
      const int bottom = std::min(ahead.rows_made + kCopyRows, ahead.copy.height);
      from.SampleRows(ahead.copy, ahead.rows_made, bottom, sampling.first, sampling.step);
      ahead.rows_made = bottom;
    }
    _copy_ahead = std::make_unique<CopyAhead>();
    _copy_ahead->level = ahead.level;
    _copy_ahead->fit = *ahead.fit;
    _copy_ahead->pixels = std::move(ahead.copy);
    return true;
  }
  _levels[ahead.level] = Display::Current().Upload(from);
  _uses[ahead.level].drawn = engine::Clock::RealTime();
  _uses[ahead.level].suited = false;
  return true;
}

}  // namespace engine
