/*
 * Maps each bundle address, which is SERVER_URL plus the entry's path, to the job that fetches it.
 * DownloadAsset settles an offline request itself, hands a new callback to a job still running, or
 * else starts a job. The map holds weak pointers, so an entry keeps no job alive, and JobFor turns
 * a missing or expired entry into null.
 */
#include "backend/bundles/vesk_asset_downloader.h"

#include "backend/bundles/asset_downloader_job.h"
#include "engine/bundles/bundle_cache.h"
#include "framework/game_config.h"
#include "framework/util/text.h"
#include "platform/device.h"

namespace tollimo {

void VeskAssetDownloader::SetServerURL() {
  const std::string configured = GameConfig::AssetServerURL();
  const std::string base(Util::Trim(configured));
  // A blank setting leaves SERVER_URL as it was; while that is empty, DownloadAsset asks again on
  // its next call. No "/" is added at the end, because AssetPath brings its own.
  if (!base.empty()) SERVER_URL = base + "/Android";
}

void VeskAssetDownloader::DownloadAsset(const AssetEntry& entry, AssetCallback callback) {
  if (!entry) return;
  if (SERVER_URL.empty()) SetServerURL();
  const std::string url = SERVER_URL + entry->AssetPath();

  const bool offline = !platform::Device::Current().IsOnline();
  if (offline && !engine::BundleCache::IsVersionCached(url, entry->AssetVersion())) {
    if (callback) callback(nullptr);
    return RemoveDownloadForKey(url);
  }
  // A job that has reported would never call a new callback.
  if (const auto running = JobFor(url); running && !running->HasReported()) {
    running->callback = std::move(callback);
    return;
  }
  const auto job = std::make_shared<AssetDownloaderJob>(entry, url, std::move(callback));
  // The map does not own the job, so the local pointer must hold it until StartDownload has taken
  // over. Registering first lets a request made during the start find it.
  m_DownloadsInProgress[url] = job;
  job->StartDownload();
}

std::shared_ptr<AssetDownloaderJob> VeskAssetDownloader::JobFor(const std::string& url) {
  const auto found = m_DownloadsInProgress.find(url);
  return found == m_DownloadsInProgress.end() ? nullptr : found->second.lock();
}

void VeskAssetDownloader::RemoveDownload(const std::string& url, const AssetDownloaderJob& job) {
  // The job is compared by identity. An expired entry gives null, which matches no job, so it
  // stays in the map.
  if (JobFor(url).get() == &job) RemoveDownloadForKey(url);
}

void VeskAssetDownloader::RemoveCallbackForKey(const std::string& url) {
  if (const auto job = JobFor(url)) job->callback = nullptr;
}

void VeskAssetDownloader::ClearAssetCache() { engine::BundleCache::Clear(); }

}  // namespace tollimo
