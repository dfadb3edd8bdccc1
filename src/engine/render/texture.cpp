#include "engine/render/texture.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/pictures_ahead.h"
#include "engine/render/quality.h"
#include "engine/render/texture_internals.h"
#include "engine/resources/arrivals.h"
#include "engine/resources/log.h"
#include "engine/resources/resources.h"
#include "engine/time/clock.h"

namespace engine {
using namespace texture_internals;

namespace {

std::function<std::optional<Image>()> FileSource(std::filesystem::path file) {
  return [file = std::move(file)] {
    auto image = Image::Decode(ReadFile(file).value_or(""));
    if (!image) Log::Error("[Texture] cannot read " + file.string());
    return image;
  };
}

}  // namespace

std::shared_ptr<Texture> Texture::FromImage(Image image) {
  const Vec2 size(image.width, image.height);
  return std::make_shared<Texture>(size, [image = std::move(image)] { return image; });
}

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

bool Texture::HasArrived() { return Arrived(true); }

bool Texture::HasArrivedUnasked() { return Arrived(false); }

bool Texture::Arrived(bool ask) {
  if (_page) return _page->Arrived(ask);
  if (_arrived || _file.empty() || IsUploaded()) return true;
  // Asked a few times a second, and not in every frame that it would be drawn in; a look does not put off a question.
  double& last = ask ? _arrival_asked : _arrival_looked;
  const double now = Clock::RealTime();
  if (now < last + 0.25) return false;
  last = now;
  const std::vector<std::string> relative{_file.lexically_relative(Resources::ProgramFolder()).generic_string()};
  _arrived = ask ? Arrivals::Here(relative) : Arrivals::HereUnasked(relative);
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
  // Drawn a moment ago at another size, or from another level than the one that it wanted then, it is drawn at a
  // size that changes, as a popup's pictures are as it scales in. Drawn twice in a frame, it is shown at two sizes.
  const double now = Clock::RealTime();
  const bool lately = _drawn_frame != frames_drawn && now - _last_drawn < kSettleSeconds;
  const auto resizing = [&](int level) {
    const bool other = level != std::exchange(_asked_level, level) || _drawn_level != level;
    return lately && other;
  };
  _last_drawn = now;
  _drawn_frame = frames_drawn;
  const float wanted = pixels_per_unit * size.x * Quality::Sharpness();
  if (!_page) {
    std::optional<Image> image;
    // A picture that has not been surveyed yet is read whole, or, if its size can be known first, as its rows are
    // decoded into the copy that is kept of it, and surveyed as they are.
    glm::ivec2 whole(_width, _height);
    if (_width == 0 && !RowsSize(whole)) {
      image = Read();
      whole = {_width, _height};
    }
    if (window) *window = _window;
    const int level = LevelFor(wanted, whole.x);
    // A higher quality asks for more pixels than the window has.
    const glm::ivec2 level_size(Halvings(whole.x, level), Halvings(whole.y, level));
    const Fit fit = Fit::Of(pixels);
    const bool resized = resizing(level);
    if (!_plain && _parts.empty() && window && Quality::Sharpness() <= 1 &&
        level_size.x * level_size.y >= kFittedArea && fit.pixels.x > 0 && fit.pixels.y > 0 &&
        glm::all(glm::lessThanEqual(Vec2(fit.pixels), kWorthFitting * Vec2(level_size)))) {
      // Only the first drawing of a frame that could use a copy makes one; another in the same frame, as of a
      // picture shown twice, takes it where it fits and the level elsewhere, and neither unmakes what the other made.
      if (_fitted_frame != frames_drawn) {
        _fitted_frame = frames_drawn;
        const auto copy = [&] { return CopyPixels(level, fit, std::move(image)); };
        _drawn_level = level;
        if (DeviceTexture* fitted = Fitted(level, fit, copy, window, resized)) return fitted;
      } else if (_fitted && _fitted_level == level && fit.Near(_fitted_for)) {
        const Vec2 copy(_fitted_for.pixels);
        *window = {_fitted_for.edges.min / copy, _fitted_for.edges.max / copy};
        _fitted->pixel_for_pixel = true;
        _drawn_level = level;
        return _fitted.get();
      }
    }
    _drawn_level = level;
    return Level(level, std::move(image), &_drawn_level, resized);
  }

  // A part is drawn from the level that its own picture would be drawn from, and spans there as many pixels as its
  // own halved picture would: its last column is not shared with the rim, which would soften it when drawn small.
  const int width = static_cast<int>(_pixels.Size().x), height = static_cast<int>(_pixels.Size().y);
  int level = LevelFor(wanted, width);
  DeviceTexture* page = _page->Level(level, std::nullopt, &level, resizing(level));
  _drawn_level = level;
  const Vec2 page_pixels = glm::round(_page->size * kBakedPixelsPerUnit);
  const Vec2 page_size(Halvings(static_cast<int>(page_pixels.x), level),
                       Halvings(static_cast<int>(page_pixels.y), level));
  const Vec2 corner = _pixels.min / static_cast<float>(1 << level);
  _window = {corner / page_size, (corner + Vec2(Halvings(width, level), Halvings(height, level))) / page_size};
  if (window) *window = _window;
  return _plain ? nullptr : page;
}

Image Texture::Read() {
  std::optional<Image> image;
  if (_reader) _reader->Finish();
  // What has been read ahead is read once: the pixels are the level's, or the copy's, from now on.
  if (_ahead || _reader) image = _ahead ? std::exchange(_ahead, std::nullopt) : _reader->Take();
  _reader.reset();
  if (!image && _rows_file) image = Image::Decode(*_rows_file);
  _rows_file.reset();
  if (!image) {
    // Counted for the benchmark: each is a decoding in the frame that draws it.
    PicturesAhead::ReadWhenDrawn();
    image = _source();
  }
  if (!image || image->rgba.empty()) image = Image::Blank(1, 1);
  if (_width == 0) Survey(*image);
  return std::move(*image);
}

}  // namespace engine
