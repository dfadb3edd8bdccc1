// What is in the display's memory, and when it is let go: after each frame, the pictures long out of view.

#include <algorithm>
#include <set>
#include <vector>

#include "engine/render/texture.h"
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/render/pictures_ahead.h"
#include "engine/render/texture_internals.h"
#include "engine/time/clock.h"

namespace engine {
using namespace texture_internals;

namespace {

std::size_t kept_idle_bytes = 0, set_aside_bytes = 0;

/// What was let go during a frame, which the canvas may still be about to draw with, kept until the frame ends.
std::vector<std::unique_ptr<DeviceTexture>>& Retired() {
  static auto& retired = *new std::vector<std::unique_ptr<DeviceTexture>>;
  return retired;
}

}  // namespace

namespace texture_internals {

long frames_drawn = 0;

std::set<Texture*>& Uploaded() {
  static auto& uploaded = *new std::set<Texture*>;
  return uploaded;
}

void Retire(std::unique_ptr<DeviceTexture>& texture) {
  if (texture) Retired().push_back(std::move(texture));
}

}  // namespace texture_internals

void Texture::LetGo() {
  for (auto& level : _levels) level.reset();
  _fitted.reset();
  StopLevelAhead();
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
  const std::size_t kept = kept_idle_bytes - std::min(kept_idle_bytes, set_aside_bytes);
  if (bytes <= kept) return;
  std::sort(unused.begin(), unused.end(), [](auto* a, auto* b) { return a->_last_drawn < b->_last_drawn; });
  for (Texture* texture : unused) {
    if (bytes <= kept) break;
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

void Texture::LetGoOfLeft(const std::vector<std::shared_ptr<Texture>>& left,
                          const std::vector<std::shared_ptr<Texture>>& entered) {
  if (kept_idle_bytes > 0) return;
  const auto whole = [](const std::shared_ptr<Texture>& picture) {
    return picture && picture->_page ? picture->_page.get() : picture.get();
  };
  std::set<const Texture*> shown_left, shown_next;
  for (const auto& picture : left) shown_left.insert(picture.get());
  for (const auto& picture : entered) shown_next.insert(whole(picture));
  const double now = Clock::RealTime();
  for (const auto& picture : left) {
    Texture* texture = whole(picture);
    if (!texture || shown_next.contains(texture) || !Uploaded().contains(texture)) continue;
    const bool large = texture->size.x * texture->size.y > kLargeArea || !texture->_parts.empty();
    const bool shared = std::any_of(texture->_parts.begin(), texture->_parts.end(), [&](const Texture* part) {
      return !shown_left.contains(part) && part->_drawn_frame >= 0 && now - part->_last_drawn <= kKeepLargeSeconds;
    });
    if (!large || shared) continue;
    texture->LetGo();
    Uploaded().erase(texture);
  }
}

void Texture::KeepIdleWithin(std::size_t bytes) { kept_idle_bytes = bytes; }
void Texture::SetAside(std::size_t bytes) { set_aside_bytes = bytes; }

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
