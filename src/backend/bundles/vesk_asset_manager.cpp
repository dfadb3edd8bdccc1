/*
 * Looks up catalogue entries by feature and drives their downloads. DownloadAsset counts an
 * attempt and passes the entry to VeskAssetDownloader; the reply then goes to the caller, to a
 * delayed RetryDownloading that calls DownloadAsset again, or to OnAssetDownloadFailed. One-by-one
 * downloads step through their list with the shared CurrentDownloadIndex.
 */
#include "backend/bundles/vesk_asset_manager.h"

#include "backend/bundles/vesk_asset_downloader.h"
#include "engine/resources/log.h"
#include "framework/jobs/job.h"

namespace tollimo {

const std::vector<std::string>& VeskAssetManager::GetAssetsForFeature(const std::string& feature) {
  // The list is gathered on the first request and reused afterwards, even when it is empty. Later
  // insertions into a std::map do not move it, so references already handed out stay valid.
  const auto [known, isNew] = Instance().dictFeatureAssetMap.try_emplace(feature);
  if (!isNew) return known->second;
  for (const AssetEntry& entry : Where(&VeskAssetModel::AssetFeature, feature)) {
    for (const std::string& name : entry->AssetNames()) known->second.push_back(name);
  }
  return known->second;
}

void VeskAssetManager::DownloadAllAssets(const AssetCallback& callback, bool sequential) {
  CurrentDownloadIndex = 0;
  DownloadAllAssets(Assets(), callback, sequential);
}

void VeskAssetManager::DownloadAllAssets(const Models<VeskAssetModel>& assetsToDownload, const AssetCallback& callback,
                                         bool sequential) {
  if (!sequential) {
    for (const AssetEntry& entry : assetsToDownload) DownloadAsset(entry, callback);
  } else if (CurrentDownloadIndex < std::ssize(assetsToDownload)) {
    // The lambda copies the list and the callback, since it runs after this call has returned.
    // With two entries the index goes 0, 1, 2, and at 2 nothing more starts. A null entry ends the
    // chain, as DownloadAsset returns without a reply.
    DownloadAsset(assetsToDownload[CurrentDownloadIndex], [=](const AssetEntry& arrived) {
      ++CurrentDownloadIndex;
      if (callback) callback(arrived);
      DownloadAllAssets(assetsToDownload, callback, true);
    });
  }
}

void VeskAssetManager::DownloadAsset(const AssetEntry& entry, const AssetCallback& callback) {
  if (!entry) return;
  ++entry->DownloadAttempt;
  VeskAssetDownloader::DownloadAsset(entry, [=](const AssetEntry& reported) {
    if (reported && reported->DownloadedAsset) {
      // Of the three outcomes, only this one calls the callback. A null reply carries no entry, so
      // the retry uses the captured one.
      if (callback) callback(reported);
    } else if (!reported || ShouldRetry(*reported)) {
      Job::Create(Instance().RetryDownloading(entry, callback));
    } else {
      OnAssetDownloadFailed(reported);
    }
  });
}

bool VeskAssetManager::ShouldRetry(const VeskAssetModel& failed) {
  const auto says = [&](const char* text) { return failed.DownloadError.find(text) != std::string::npos; };
  // The count already includes the failed attempt: after the ninth, 9 < 10 allows another, and
  // after the tenth, 10 < 10 does not. A checksum mismatch is retried even if the text also has
  // the 403.
  return failed.DownloadAttempt < MAX_RETRY_ATTEMPS && (says(CRC_MISMATCH_ERROR) || !says(FORBIDDEN_URL));
}

// The parameters are taken by value because the coroutine resumes after the wait, when a caller's
// references may be gone.
engine::Routine VeskAssetManager::RetryDownloading(AssetEntry entry, AssetCallback callback) const {
  co_await engine::Seconds(IntervalForRetryDownload);
  engine::Log::Debug("[VeskAssetManager] RetryDownloading: " + entry->AssetBundleName());
  DownloadAsset(entry, callback);
}

}  // namespace tollimo
