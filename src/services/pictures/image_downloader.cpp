/*
 * Fetches a picture through a routine, keeps a cached copy and puts the texture on a sprite.
 * LoadImage runs the routine as a job; DownloadOrGetCachedImage can also be used alone, by callers
 * that want just the texture or a filled cache. Received data passes through Receive, which
 * rejects the placeholder and stores new pictures before anyone is told. Hiding the component
 * kills the job.
 */
#include "services/pictures/image_downloader.h"

#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "framework/jobs/job.h"
#include "framework/util/callback_guard.h"
#include "framework/util/http.h"
#include "framework/util/util.h"
#include "platform/device.h"
#include "services/pictures/web_picture.h"

namespace tollimo {
namespace {

std::shared_ptr<engine::Texture> Receive(const engine::HttpRequest* request, const CachedPicture& cache) {
  auto picture = PictureOf(request);
  if (!picture) return nullptr;
  Util::Log("[ImageDownloader] - Texture received");
  // The picture is encoded again as PNG because the placeholder is compared byte for byte in that
  // form. A match also deletes any cached copy, so that it is not served again.
  if (picture->EncodePng() == PlaceholderPng()) {
    cache.Delete();
    return nullptr;
  }
  if (!cache.IsCached()) {
    Util::Log("[ImageDownloader] - Received Image not bogus");
    // The bytes are stored as received, not as encoded for the comparison. A picture that is
    // already cached is not written again.
    cache.Store(request->Body());
  }
  return engine::Texture::FromImage(std::move(*picture));
}

}  // namespace

void ImageDownloader::LoadImage(const std::string& imageUrl, std::function<void(bool)> callback) {
  const auto handler = [this, callback = std::move(callback)](std::shared_ptr<engine::Texture> texture) {
    // The texture is applied first, so the callback can report whether it really shows.
    const bool shown = Apply(std::move(texture));
    if (callback) callback(shown);
  };
  if (auto routine = DownloadOrGetCachedImage(imageUrl, CallbackGuard::VerifyCallback(this, handler))) {
    job = Job::Create(std::move(*routine));
  }
}

std::optional<engine::Routine> ImageDownloader::DownloadOrGetCachedImage(const std::string& imageUrl,
                                                                         TextureCallback callback) {
  Util::Log("[ImageDownloader] - Generating SHA1");
  const CachedPicture cache(platform::Device::Current().CacheFolder(), imageUrl);
  Util::Log("[ImageDownloader] - Generating cached path");
  Util::Log("[ImageDownloader] Cached Path - " + cache.Path().string());
  if (cache.IsCached()) {
    Util::Log("[ImageDownloader] Found Cached Image - " + cache.FileURL());
    // With no callback, the sole purpose is to fill the cache, and that is already done. An
    // uncached picture is still fetched.
    if (!callback) {
      Util::Log("[ImageDownloader] - Found cached. Returning without callback");
      return std::nullopt;
    }
  }
  Util::Log("[ImageDownloader] - Creating www instance.");
  // The cache entry and the callback are held by value, because the answer comes after this
  // function has returned.
  const auto received = [cache, callback = std::move(callback)](const engine::HttpRequest* request) {
    const auto texture = Receive(request, cache);
    if (callback) callback(texture);
  };
  const bool online = platform::Device::Current().IsOnline();
  return Util::ExecuteGetCommand(cache.IsCached() && online ? cache.FileURL() : imageUrl, received);
}

bool ImageDownloader::Apply(std::shared_ptr<engine::Texture> texture) {
  if (!texture) return false;
  const auto shader = engine::FindShader("Unlit/Transparent Colored");
  Util::Log("[ImageDownloader] - Setting the texture");
  if (!ImageTexture || !shader) return false;
  Util::Log("[ImageDownloader] - Texture not null");
  // Read before the texture is moved away below, which leaves the pointer null.
  const engine::Vec2 pixels = texture->size;
  ImageTexture->SetColor(engine::Color());
  ImageTexture->SetTexture(std::move(texture));
  // Only widths are compared. With `fit` set and a sprite 200 wide, a picture of 150 by 80 makes
  // the sprite 150 by 80, while one 400 wide leaves the sprite's size alone.
  if (!ImageTexture->fit || pixels.x < ImageTexture->size.x) ImageTexture->size = pixels;
  return true;
}

void ImageDownloader::OnHide() {
  if (job) job->Kill();
  job = nullptr;
}

}  // namespace tollimo
