/*
 * Runs one picture download as a job with a time limit, reading from the cache when it can, and
 * gives the result to the callback. The owner fills in an address or an id before StartDownload,
 * and LoadImage then waits frame by frame for the request. Both the normal end and the job's
 * completion pass through Finish, which frees the map entry and gives the callback away once.
 */
#include "services/pictures/picture_downloader_job.h"

#include <utility>

#include "engine/net/http_request.h"
#include "engine/render/texture.h"
#include "framework/jobs/job.h"
#include "framework/util/util.h"
#include "platform/facebook_plugin.h"
#include "profile/player/player.h"
#include "services/pictures/facebook_picture_downloader.h"
#include "services/pictures/web_picture.h"

namespace tollimo {
namespace {

constexpr float kLimitSeconds = 100;

}  // namespace

PictureDownloaderJob::PictureDownloaderJob() : QuestionMarkPNG(PlaceholderPng()) {}

std::string PictureDownloaderJob::GetFacebookPictureURLFromID(const std::string& facebookID) {
  return facebookID.empty() ? "" : IPlayerInfo::FacebookPictureURL(facebookID);
}

void PictureDownloaderJob::StartDownload() {
  const auto job = Job::Create(LoadImage());
  // The handler's shared pointer keeps this object alive after its map entry is gone.
  // shared_from_this needs an owner already, so the object must be created through a shared_ptr.
  job->OnJobComplete.Add([self = shared_from_this()](bool killed) { self->OnDownloadComplete(killed); });
  job->Kill(kLimitSeconds);
  m_Job = job;
}

engine::Routine PictureDownloaderJob::LoadImage() {
  const std::string url = m_AvatarURL.empty() ? GetFacebookPictureURLFromID(m_FacebookID) : m_AvatarURL;
  const CachedPicture cache(FacebookPictureDownloader::CacheFolder(), url);
  if (cache.IsCached()) Util::Log("[FacebookPictureDownloader] Found Cached Image - " + cache.FileURL());

  // It is the job's limit that ends a slow download, and not the shorter one of an ordinary request.
  const engine::HttpRequest request(
      {.url = cache.IsCached() ? cache.FileURL() : platform::FacebookPlugin::Current().PictureSource(url),
       .timeout = 2 * kLimitSeconds});
  while (!request.IsDone()) co_await engine::NextFrame();

  // The key is freed before the callback runs, so the callback can ask for the same picture again
  // and get a new download.
  const Callback tell = Finish();
  auto picture = PictureOf(&request);
  if (picture) {
    Util::Log("[FacebookPictureDownloader] - Texture received");
    if (IsBogus(picture->EncodePng())) {
      // The placeholder ends the routine without calling anyone. A cached copy of it is deleted
      // first, so the next request goes to the network.
      if (!cache.IsCached()) co_return;
      Util::Log("[FacebookPictureDownloader] - Received Image is bogus");
      cache.Delete();
      co_return;
    }
    if (!cache.IsCached()) {
      Util::Log("[FacebookPictureDownloader] - Received Image not bogus");
      cache.Store(request.Body());
    }
  }
  if (tell) tell(picture ? engine::Texture::FromImage(std::move(*picture)) : nullptr);
}

void PictureDownloaderJob::OnDownloadComplete(bool status) {
  // After a normal end LoadImage has already taken the callback, so nothing is left to call here.
  // If the job is killed while still waiting, the callback is there and gets null.
  if (const Callback tell = Finish(); tell && status) tell(nullptr);
}

PictureDownloaderJob::Callback PictureDownloaderJob::Finish() {
  // Once only: by a second time, the key may be a new download's.
  if (!std::exchange(_finished, true)) {
    // Only the field in use can match an entry: Download refuses empty keys, so erasing the other,
    // empty one does nothing.
    FacebookPictureDownloader::RemoveDownloadForKey(m_AvatarURL);
    FacebookPictureDownloader::RemoveDownloadForKey(m_FacebookID);
  }
  // The exchange leaves the member empty, so a later call of Finish returns nothing to call.
  return std::exchange(callback, {});
}

}  // namespace tollimo
