#include "engine/render/texture.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <utility>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/render/display.h"
#include "engine/render/picture_reader.h"
#include "engine/render/pictures_ahead.h"
#include "engine/render/quality.h"
#include "engine/resources/arrivals.h"
#include "engine/resources/data_node.h"
#include "engine/resources/log.h"
#include "engine/resources/resources.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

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

using Catalogue = std::map<std::string, std::shared_ptr<Texture>, std::less<>>;

/// Which atlas each baked sprite was packed into.
std::map<std::string, std::string, std::less<>>& PackedInto() {
  static auto& atlas_of = *new std::map<std::string, std::string, std::less<>>;
  return atlas_of;
}

std::size_t kept_idle_bytes = 0;
/// How many frames have been drawn, as ReleaseUnused counts them.
long frames_drawn = 0;

std::set<Texture*>& Uploaded() {
  static auto& uploaded = *new std::set<Texture*>;
  return uploaded;
}

/// The pictures whose levels are being made away from the frames, the first asked for first.
std::vector<Texture*>& MakingLevels() {
  static auto& making = *new std::vector<Texture*>;
  return making;
}

/// What was let go during a frame, which the canvas may still be about to draw with, kept until the frame ends.
std::vector<std::unique_ptr<DeviceTexture>>& Retired() {
  static auto& retired = *new std::vector<std::unique_ptr<DeviceTexture>>;
  return retired;
}

void Retire(std::unique_ptr<DeviceTexture>& texture) {
  if (texture) Retired().push_back(std::move(texture));
}

// Baked pictures are as many pixels to a canvas unit as a tall phone's screen has.
constexpr float kBakedPixelsPerUnit = 1080.f / 576;

std::function<std::optional<Image>()> FileSource(std::filesystem::path file) {
  return [file = std::move(file)] {
    auto image = Image::Decode(ReadFile(file).value_or(""));
    if (!image) Log::Error("[Texture] cannot read " + file.string());
    return image;
  };
}

/// A part's rectangle of a page, in whole pixels from the page's top left.
struct WholePixels {
  int left, top, width, height;
};

WholePixels WholePixelsOf(const Rect& pixels) {
  const auto whole = [](float pixel) { return static_cast<int>(pixel); };
  return {whole(pixels.min.x), whole(pixels.min.y), whole(pixels.Size().x), whole(pixels.Size().y)};
}

Image Cut(const Image& image, const Rect& pixels) {
  const auto [left, top, width, height] = WholePixelsOf(pixels);
  Image part = Image::Blank(width, height);
  part.Paste(image, -left, -top);
  return part;
}

/// Where the first pixel of a copy falls in the pixels that it is made from, and how far apart the others are.
struct Sampling {
  Vec2 first, step;
};

/// Each pixel of a copy is what the window's pixel under it would take from the level's pixels, for a picture whose
/// edges lie so in the copy's pixels.
Sampling SamplingOf(const Image& level, const Rect& edges) {
  const Vec2 step = Vec2(level.width, level.height) / edges.Size();
  return {(Vec2(0.5f) - edges.min) * step, step};
}

/// How many pixels are left of so many once they have been halved that many times, as Image::Halved rounds.
int Halvings(int pixels, int level) {
  for (int i = 0; i < level; ++i) pixels = (pixels + 1) / 2;
  return pixels;
}

/// Which halved copy suits being drawn `wanted` pixels wide, for a picture of `width` pixels.
int LevelFor(float wanted, int width) {
  int level = 0;
  while (level + 1 < kLevels && wanted < kSmallestShrink * (width >> level)) ++level;
  return level;
}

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

Catalogue ReadCatalogue() {
  const auto folder = Resources::ProgramFolder() / "art";
  const auto index = ReadFile(folder / "index.json");
  if (!index) throw DataError("the baked art is missing from " + folder.string());
  Catalogue catalogue;
  std::map<std::string, std::shared_ptr<Texture>> pages;
  for (const auto& [name, entry] : DataNode::Parse(*index, "art/index.json").Members()) {
    std::shared_ptr<Texture> texture;
    if (const DataNode page = entry["page"]; page) {
      auto& shared = pages[page["file"].Text()];
      if (!shared) {
        shared = std::make_shared<Texture>(page["size"].Pair() / kBakedPixelsPerUnit, folder / page["file"].Text());
      }
      const auto rect = entry["rect"].Items();
      const Vec2 at(rect.at(0).Number(), rect.at(1).Number()), pixels(rect.at(2).Number(), rect.at(3).Number());
      texture = std::make_shared<Texture>(entry["size"].Pair(), shared, Rect{at, at + pixels});
      PackedInto()[name] = entry["atlas"].Text();
    } else {
      texture = std::make_shared<Texture>(entry["size"].Pair(), folder / entry["file"].Text());
    }
    texture->origin = entry["origin"].Pair();
    const auto borders = entry["slice"].Items();
    for (int side = 0; side < 4; ++side) texture->slice[side] = borders.at(side).Number();
    catalogue[name] = std::move(texture);
  }
  return catalogue;
}

Catalogue& TheCatalogue() {
  static auto& catalogue = *new Catalogue(ReadCatalogue());
  return catalogue;
}

}  // namespace

std::vector<std::string> Texture::FilesOf(const std::vector<std::shared_ptr<Texture>>& pictures) {
  std::vector<std::string> files;
  for (const auto& picture : pictures) {
    const Texture* read = picture && picture->_page ? picture->_page.get() : picture.get();
    if (read && !read->_file.empty()) {
      files.push_back(read->_file.lexically_relative(Resources::ProgramFolder()).generic_string());
    }
  }
  std::sort(files.begin(), files.end());
  files.erase(std::unique(files.begin(), files.end()), files.end());
  return files;
}

std::shared_ptr<Texture> Texture::Named(std::string_view name) {
  const auto found = TheCatalogue().find(name);
  return found == TheCatalogue().end() ? nullptr : found->second;
}

void Texture::SetNamed(const std::string& name, std::shared_ptr<Texture> texture) {
  TheCatalogue()[name] = std::move(texture);
}

std::vector<std::string> Texture::Names() {
  std::vector<std::string> names;
  for (const auto& entry : TheCatalogue()) names.push_back(entry.first);
  return names;
}

std::vector<std::string> Texture::NamesInAtlas(std::string_view atlas) {
  TheCatalogue();
  std::vector<std::string> names;
  for (const auto& [name, holder] : PackedInto()) {
    // A picture that a bundle replaced has left its atlas.
    if (holder == atlas && Named(name) && Named(name)->Page()) names.push_back(name);
  }
  return names;
}

std::string_view Texture::AtlasOf(std::string_view name) {
  TheCatalogue();
  const auto found = PackedInto().find(name);
  // A picture that a bundle replaced has left its atlas.
  if (found == PackedInto().end() || !Named(name) || !Named(name)->Page()) return {};
  return found->second;
}

std::shared_ptr<Texture> Texture::FromImage(Image image) {
  const Vec2 size(image.width, image.height);
  return std::make_shared<Texture>(size, [image = std::move(image)] { return image; });
}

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

Texture::Texture(Vec2 natural_size, std::function<std::optional<Image>()> source)
    : size(natural_size), _source(std::move(source)), _levels(kLevels), _uses(kLevels) {}

Texture::Texture(Vec2 natural_size, std::filesystem::path file) : Texture(natural_size, FileSource(file)) {
  _file = std::move(file);
}

Texture::Texture(Vec2 natural_size, std::shared_ptr<Texture> page, Rect pixels)
    : size(natural_size), _page(std::move(page)), _pixels(pixels) {
  const Vec2 page_pixels = _page->size * kBakedPixelsPerUnit;
  _window = {pixels.min / page_pixels, pixels.max / page_pixels};
  _source = [page = _page.get(), pixels]() -> std::optional<Image> {
    auto image = page->Pixels();
    if (!image) return std::nullopt;
    return Cut(*image, pixels);
  };
  _page->_parts.push_back(this);
  // A page that has been read already is surveyed again, for this part.
  _page->_width = 0;
}

Texture::~Texture() {
  Uploaded().erase(this);
  std::erase(MakingLevels(), this);
  if (_page) std::erase(_page->_parts, this);
  // The canvas may have queued quads of it that the frame has still to send.
  for (auto& level : _levels) Retire(level);
  Retire(_fitted);
}

void Texture::Repaint(std::function<std::optional<Image>()> source) {
  if (_page) {
    std::erase(_page->_parts, this);
    _page.reset();
    _window = {Vec2(0), Vec2(1)};
    _levels.resize(kLevels);
    _uses.resize(kLevels);
  }
  _source = std::move(source);
  _file.clear();
  ForgetAhead();
  StopLevelAhead();
  _width = _height = 0;
  for (auto& level : _levels) Retire(level);
  Retire(_fitted);
}

bool Texture::HasArrived() {
  if (_page) return _page->HasArrived();
  if (_arrived || _file.empty() || IsUploaded()) return true;
  // Asked a few times a second, and not in every frame that it would be drawn in.
  const double now = Clock::RealTime();
  if (now < _arrival_asked + 0.25) return false;
  _arrival_asked = now;
  const std::string relative = _file.lexically_relative(Resources::ProgramFolder()).generic_string();
  _arrived = Arrivals::Here({relative});
  return _arrived;
}

bool Texture::IsUploaded() const {
  if (_page) return _page->IsUploaded();
  return _fitted || std::any_of(_levels.begin(), _levels.end(), [](const auto& level) { return level != nullptr; });
}

std::size_t Texture::UploadedBytes() const {
  const auto bytes = [](glm::ivec2 pixels) { return 4 * static_cast<std::size_t>(pixels.x) * pixels.y; };
  std::size_t total = _fitted ? bytes(_fitted_for.pixels) : 0;
  for (int level = 0; level < static_cast<int>(_levels.size()); ++level) {
    if (_levels[level]) total += bytes({Halvings(_width, level), Halvings(_height, level)});
  }
  return total;
}

void Texture::Survey(const Image& image) {
  if (_parts.empty()) return SurveyArea(image, 0, 0, image.width, image.height);
  _width = image.width;
  _height = image.height;
  for (Texture* part : _parts) {
    // A part is surveyed where it lies in the page: a copy of each would cost as much again.
    const auto [left, top, width, height] = WholePixelsOf(part->_pixels);
    if (width > 0 && height > 0 && left >= 0 && top >= 0 && left + width <= image.width &&
        top + height <= image.height) {
      part->SurveyArea(image, left, top, width, height);
    } else {
      part->Survey(Cut(image, part->_pixels));
    }
  }
}

void Texture::SurveyArea(const Image& image, int left, int top, int width, int height) {
  _width = width;
  _height = height;
  _patches = Coverage(image, left, top, width, height);
  _plain = true;
  for (int y = top; y < top + height && _plain; ++y) {
    _plain =
        std::all_of(image.At(left, y), image.At(left, y) + 4 * width, [](std::uint8_t byte) { return byte == 255; });
  }
}

DeviceTexture* Texture::ForDrawing(float pixels_per_unit, const Rect& pixels, Rect* window) {
  _last_drawn = Clock::RealTime();
  _drawn_frame = frames_drawn;
  const float wanted = pixels_per_unit * size.x * Quality::Sharpness();
  if (!_page) {
    std::optional<Image> image;
    if (_width == 0) image = Read();
    if (window) *window = _window;
    const int level = LevelFor(wanted, _width);
    // A higher quality asks for more pixels than the window has.
    const glm::ivec2 level_size(Halvings(_width, level), Halvings(_height, level));
    const Fit fit = Fit::Of(pixels);
    if (!_plain && _parts.empty() && window && Quality::Sharpness() <= 1 &&
        level_size.x * level_size.y >= kFittedArea && fit.pixels.x > 0 && fit.pixels.y > 0 &&
        glm::all(glm::lessThanEqual(Vec2(fit.pixels), kWorthFitting * Vec2(level_size)))) {
      // Only the first drawing of a frame that could use a copy makes one; another in the same frame, as of a
      // picture shown twice, takes it where it fits and the level elsewhere, and neither unmakes what the other made.
      if (_fitted_frame != frames_drawn) {
        _fitted_frame = frames_drawn;
        const auto read = [&] { return LevelPixels(level, std::move(image)); };
        _drawn_level = level;
        if (DeviceTexture* fitted = Fitted(level, fit, read, window)) return fitted;
      } else if (_fitted && _fitted_level == level && fit.Near(_fitted_for)) {
        const Vec2 copy(_fitted_for.pixels);
        *window = {_fitted_for.edges.min / copy, _fitted_for.edges.max / copy};
        _fitted->pixel_for_pixel = true;
        _drawn_level = level;
        return _fitted.get();
      }
    }
    _drawn_level = level;
    return Level(level, std::move(image), &_drawn_level);
  }

  // A part is drawn from the level that its own picture would be drawn from, and spans there as many pixels as its
  // own halved picture would: its last column is not shared with the rim, which would soften it when drawn small.
  const int width = static_cast<int>(_pixels.Size().x), height = static_cast<int>(_pixels.Size().y);
  int level = LevelFor(wanted, width);
  DeviceTexture* page = _page->Level(level, std::nullopt, &level);
  _drawn_level = level;
  const Vec2 page_pixels = glm::round(_page->size * kBakedPixelsPerUnit);
  const Vec2 page_size(Halvings(static_cast<int>(page_pixels.x), level),
                       Halvings(static_cast<int>(page_pixels.y), level));
  const Vec2 corner = _pixels.min / static_cast<float>(1 << level);
  _window = {corner / page_size, (corner + Vec2(Halvings(width, level), Halvings(height, level))) / page_size};
  if (window) *window = _window;
  return _plain ? nullptr : page;
}

bool Texture::ReadAhead(double seconds) {
  if (_page) return _page->ReadAhead(seconds);
  // One still on its way is read when it is drawn, once it has come.
  if (_file.empty() || IsUploaded() || !HasArrived()) return true;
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

Image Texture::Read() {
  std::optional<Image> image;
  if (_reader) _reader->Finish();
  // What has been read ahead is read once: the pixels are the level's, or the copy's, from now on.
  if (_ahead || _reader) image = _ahead ? std::exchange(_ahead, std::nullopt) : _reader->Take();
  _reader.reset();
  if (!image) image = _source();
  if (!image || image->rgba.empty()) image = Image::Blank(1, 1);
  if (_width == 0) Survey(*image);
  return std::move(*image);
}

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

DeviceTexture* Texture::Level(int level, std::optional<Image> image, int* drawn) {
  const double now = Clock::RealTime();
  _last_drawn = now;
  if (_width == 0) image = Read();
  if (_plain) return nullptr;
  const int asked = level;
  if (!_levels[level] && PicturesAhead::Active()) {
    // Where another level is there already, the frame draws from the nearest sharper one, or else the nearest, and
    // the one it wants is made after frames once the picture has stayed at its size a while. One that has none is
    // first made at its sharpest, which asks for no halving in this frame, and which a picture that grows, as a popup
    // scales in, will want soon.
    int nearest = -1;
    for (int other = level - 1; other >= 0 && nearest < 0; --other) {
      if (_levels[other]) nearest = other;
    }
    for (int other = level + 1; other < kLevels && nearest < 0; ++other) {
      if (_levels[other]) nearest = other;
    }
    if (nearest < 0 || image) nearest = 0;
    if (nearest != level) Want(level);
    level = nearest;
  }
  if (!_levels[level]) {
    _levels[level] = Display::Current().Upload(LevelPixels(level, std::move(image)));
    _uses[level].suited = false;
    Uploaded().insert(this);
    // Drawn from a level, it has no use for a copy made ahead.
    _copy_ahead.reset();
  }
  _uses[level].drawn = now;
  if (level == asked) _uses[level].suited = true;
  if (drawn) *drawn = level;
  return _levels[level].get();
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
  }
  return true;
}

bool Texture::MakeLevelAhead(double seconds) {
  using Clock = std::chrono::steady_clock;
  const auto end = PicturesAhead::SliceEnd(seconds);
  LevelAhead& ahead = *_level_ahead;
  // Let go, or to be surveyed again, it is made in the frame that draws it next.
  if ((!ahead.fit && _levels[ahead.level]) || !IsUploaded() || _width == 0) return true;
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
    _copy_ahead->rows_made = _copy_ahead->pixels.height;
    return true;
  }
  _levels[ahead.level] = Display::Current().Upload(from);
  _uses[ahead.level].drawn = engine::Clock::RealTime();
  _uses[ahead.level].suited = false;
  return true;
}

Image Texture::LevelPixels(int level, std::optional<Image> image) {
  if (!image) image = Read();
  for (int i = 1; i <= level; ++i) image = _parts.empty() ? image->Halved() : HalvedPage(*image, i);
  // The parts of a page were bled as they were packed, and again as they were halved.
  if (_parts.empty() && !image->IsOpaque()) image->BleedEdges();
  return std::move(*image);
}

Texture::Fit Texture::Fit::Of(const Rect& pixels) {
  if (pixels.Empty()) return {};
  // A pixel is drawn when the picture covers its centre. One more on each side keeps the picture's edges inside the
  // copy, which a display asks of the places that it takes colours from.
  const glm::ivec2 first = glm::ivec2(glm::ceil(pixels.min - 0.5f)) - 1,
                   past = glm::ivec2(glm::ceil(pixels.max - 0.5f)) + 1;
  const Vec2 corner(first);
  return {{pixels.min - corner, pixels.max - corner}, past - first};
}

bool Texture::Fit::Near(const Fit& other) const {
  constexpr float kSlack = 1e-3f;
  return pixels == other.pixels && glm::all(glm::lessThanEqual(glm::abs(edges.min - other.edges.min), Vec2(kSlack))) &&
         glm::all(glm::lessThanEqual(glm::abs(edges.max - other.edges.max), Vec2(kSlack)));
}

DeviceTexture* Texture::Fitted(int level, const Fit& fit, const std::function<Image()>& read, Rect* window) {
  const double now = Clock::RealTime();
  if (!fit.Near(_steady)) {
    _steady = fit;
    _steady_since = now;
  }
  const bool settled = now - _steady_since >= kSettleSeconds;
  const auto copy_window = [&] {
    const Vec2 pixels(_fitted_for.pixels);
    *window = {_fitted_for.edges.min / pixels, _fitted_for.edges.max / pixels};
    // Where it rests, each of its pixels is the window's under it; moved, or drawn smaller, it is filtered.
    _fitted->pixel_for_pixel = fit.Near(_fitted_for);
    return _fitted.get();
  };
  const bool larger = glm::any(glm::greaterThan(fit.edges.Size(), _fitted_for.edges.Size() + 1e-3f));
  // Moved, or drawn smaller, the copy is still as sharp as the window shows it, and it is made again once it rests.
  if (_fitted && _fitted_level == level && !larger && (fit.Near(_fitted_for) || !settled)) return copy_window();
  // Drawn larger, it goes back to the level until it rests; only a picture that nothing shows yet starts with a copy.
  if (!settled && (_fitted || _levels[level] || (PicturesAhead::Active() && IsUploaded()))) {
    Retire(_fitted);
    return nullptr;
  }
  const bool ready = _copy_ahead && _copy_ahead->level == level && _copy_ahead->fit.Near(fit) &&
                     !_copy_ahead->pixels.rgba.empty() && _copy_ahead->rows_made == _copy_ahead->pixels.height;
  if (!ready && PicturesAhead::Active() && IsUploaded()) {
    // Where levels are made after frames, so is the copy of a picture that is on screen already: until it is made,
    // the picture is drawn as it was while it moved.
    if (!_level_ahead || (_level_ahead->fit && (_level_ahead->level != level || !_level_ahead->fit->Near(fit)))) {
      StopLevelAhead();
      _level_ahead = std::make_unique<LevelAhead>();
      _level_ahead->level = level;
      _level_ahead->fit = fit;
      MakingLevels().push_back(this);
    }
    if (_fitted && _fitted_level == level && !larger) return copy_window();
    Retire(_fitted);
    return nullptr;
  }
  Retire(_fitted);
  Retire(_levels[level]);
  auto made = std::move(_copy_ahead);
  // One whose level has not been made yet is left to read(), which takes the pixels read ahead.
  if (made && !made->pixels.rgba.empty() && made->level == level && made->fit.Near(fit)) {
    // What is left of a copy that was being made ahead is made now.
    if (made->rows_made < made->pixels.height) {
      const Sampling sampling = SamplingOf(made->from, made->fit.edges);
      made->from.SampleRows(made->pixels, made->rows_made, made->pixels.height, sampling.first, sampling.step);
    }
  } else {
    made.reset();
  }
  const Image sampled = made ? std::move(made->pixels) : [&] {
    const Image pixels = read();
    const Sampling sampling = SamplingOf(pixels, fit.edges);
    return pixels.Sampled(fit.pixels.x, fit.pixels.y, sampling.first, sampling.step);
  }();
  _fitted = Display::Current().Upload(sampled);
  _fitted_level = level;
  _fitted_for = fit;
  CopiesMade()[{_width, _height}] = {level, fit};
  Uploaded().insert(this);
  return copy_window();
}

void Texture::LetGo() {
  for (auto& level : _levels) level.reset();
  _fitted.reset();
  StopLevelAhead();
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

void Texture::ReleaseUnused() {
  const auto idle = [now = Clock::RealTime()](const Texture* texture) {
    // A page holds the pictures of other rooms too, so it is let go as soon as a large picture would be.
    const bool large = texture->size.x * texture->size.y > kLargeArea || !texture->_parts.empty();
    return now - texture->_last_drawn > (large ? kKeepLargeSeconds : kKeepSmallSeconds);
  };
  std::vector<Texture*> unused;
  std::size_t bytes = 0;
  const bool levels_ahead = PicturesAhead::Active();
  for (Texture* texture : Uploaded()) {
    // A copy that this frame drew the picture without is let go: it is drawn from a level now. One out of view is
    // kept, or let go, with the rest of the picture.
    if (texture->_fitted && texture->_drawn_frame == frames_drawn && texture->_fitted_frame != frames_drawn) {
      texture->_fitted.reset();
      texture->_steady = {};
    }
    if (levels_ahead) texture->LetGoUndrawnLevels();
    if (!idle(texture)) continue;
    unused.push_back(texture);
    bytes += texture->UploadedBytes();
  }
  Retired().clear();
  ++frames_drawn;
  if (bytes <= kept_idle_bytes) return;
  std::sort(unused.begin(), unused.end(), [](auto* a, auto* b) { return a->_last_drawn < b->_last_drawn; });
  for (Texture* texture : unused) {
    if (bytes <= kept_idle_bytes) break;
    bytes -= texture->UploadedBytes();
    texture->LetGo();
    Uploaded().erase(texture);
  }
#ifdef __GLIBC__
  // As a room's pictures go, the display's driver and the decoders free many blocks too small to be mapped alone, and
  // glibc keeps the pages between them in the heap, where they raise the game's peak, until it is asked to give them
  // back.
  malloc_trim(0);
#endif
}

void Texture::KeepIdleWithin(std::size_t bytes) { kept_idle_bytes = bytes; }

std::size_t Texture::BytesUploaded() {
  std::size_t bytes = 0;
  for (const Texture* texture : Uploaded()) bytes += texture->UploadedBytes();
  return bytes;
}

void Texture::ReleaseAll() {
  for (Texture* texture : Uploaded()) texture->LetGo();
  Uploaded().clear();
  Retired().clear();
}

}  // namespace engine
