// The copy of a large upright picture that holds only the pixels that the window shows of it.

#include <functional>

#include "engine/render/pictures_ahead.h"
#include "engine/render/texture.h"
#include "engine/render/texture_internals.h"
#include "engine/time/clock.h"

namespace engine {
using namespace texture_internals;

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

DeviceTexture* Texture::Fitted(int level, const Fit& fit, const std::function<Image()>& copy, Rect* window,
                               bool resizing) {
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
  // Drawn larger, it goes back to the level until it rests, or, as it grows, to a level that it has; only a picture
  // that nothing shows yet starts with a copy.
  if (!settled && (_fitted || _levels[level] || ((resizing || PicturesAhead::Active()) && IsUploaded()))) {
    Retire(_fitted);
    return nullptr;
  }
  const bool ready = _copy_ahead && _copy_ahead->level == level && _copy_ahead->fit.Near(fit) && !_copy_ahead->rows &&
                     !_copy_ahead->pixels.rgba.empty();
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
  // One whose level has not been made yet is left to copy(), which takes the pixels read ahead.
  if (made && made->level == level && made->fit.Near(fit) &&
      (made->rows ? _ahead.has_value() : !made->pixels.rgba.empty())) {
    // What is left of a copy that was being made ahead is made now, from the rows read ahead that it has not taken.
    if (made->rows) {
      made->Take(*_ahead, _ahead->height);
      _ahead.reset();
    }
  } else {
    made.reset();
  }
  const Image sampled = made ? std::move(made->pixels) : copy();
  _fitted = Display::Current().Upload(sampled);
  _fitted_level = level;
  _fitted_for = fit;
  CopiesMade()[{_width, _height}] = {level, fit};
  Uploaded().insert(this);
  return copy_window();
}

}  // namespace engine
