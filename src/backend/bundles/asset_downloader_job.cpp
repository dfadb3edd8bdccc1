/*
 * Fetches one asset bundle, loads its assets into the shared model one per frame, and reports to
 * the callback once. The work runs as a job with a time limit. Job completion leads to
 * OnDownloadComplete, which takes the download off VeskAssetDownloader and, if the job was killed
 * before reporting, records a timeout and reports that.
 */
#include "backend/bundles/asset_downloader_job.h"

#include <utility>

#include "backend/bundles/vesk_asset_downloader.h"
#include "engine/bundles/bundle_cache.h"
#include "engine/resources/log.h"
#include "framework/jobs/job.h"
#include "framework/util/util.h"

namespace tollimo {
namespace {

constexpr float kTimeLimit = 100;

}  // namespace

void AssetDownloaderJob::StartDownload() {
  const auto job = Job::Create(LoadAsset());
  // The captured shared pointer keeps this object alive until the job completes.
  job->OnJobComplete.Add([self = shared_from_this()](bool killed) { self->OnDownloadComplete(killed); });
  job->Kill(kTimeLimit);
}

engine::Routine AssetDownloaderJob::LoadAsset() {
  VeskAssetModel& entry = *m_AssetModel;
  // A cached version only changes the log; the request below is made either way.
  if (engine::BundleCache::IsVersionCached(assetUrl, entry.AssetVersion())) {
    Util::Log("[AssetDownloaderJob] - Asset already cached " + entry.AssetBundleName() +
              " Version: " + std::to_string(entry.AssetVersion()));
  }
  engine::BundleRequest request(assetUrl, entry.AssetVersion(), entry.CheckSum());
  // Frame by frame, since a job can be killed only between two waits.
  while (!request.IsDone()) co_await engine::NextFrame();

  if (request.Error().empty()) {
    entry.DownloadedAsset = request.Bundle();
    const std::vector<std::string> names = entry.AssetNames();
    for (const std::string& name : names) {
      const engine::Asset asset = entry.LoadAsset(name);
      // For the clip type, an asset that is not an Animation is left out.
      const bool isWanted = entry.AssetType() != AssetTypes::clip || engine::As<engine::Animation>(asset);
      if (engine::IsLoaded(asset) && isWanted) entry.dictAssets[name] = asset;
      co_await engine::NextFrame();
    }
  } else {
    entry.DownloadError = request.Error();
  }

  co_await engine::NextFrame();
  if (entry.DownloadedAsset) Util::Log("[AssetDownloaderJob] - Asset received " + entry.AssetBundleName());
  Report();
  co_await engine::NextFrame();
}

void AssetDownloaderJob::OnDownloadComplete(bool killed) {
  VeskAssetDownloader::RemoveDownload(assetUrl, *this);
  // A kill during the last wait comes after the report, so the loaded bundle is kept.
  if (!killed || _reported) return;
  // Whatever it got as far as loading is not the whole.
  m_AssetModel->UnloadAssetBundle(false);
  m_AssetModel->DownloadError = "Timed out";
  Report();
}

void AssetDownloaderJob::Report() {
  _reported = true;
  // Emptied before the call, so the listener cannot run twice.
  const AssetCallback listener = std::exchange(callback, {});
  if (listener) engine::Guard("AssetDownloaderJob", [&] { listener(m_AssetModel); });
}

}  // namespace tollimo
