#pragma once

#include "backend/bundles/vesk_asset_model.h"

namespace tollimo {

class AssetDownloaderJob;

/// Gets bundles from the asset server, or from the cache, with one job at most for each address and no retries.
class VeskAssetDownloader {
 public:
  /// The server's address with the platform's folder; empty until there is one.
  static inline std::string SERVER_URL;

  /// The callback gets the entry, which has its bundle if all went well; or null, at once, when the device is offline
  /// and the bundle is not in the cache. It replaces the callback of a download of that address that is under way.
  static void DownloadAsset(const AssetEntry& entry, AssetCallback callback);
  /// From the deployment's "asset_server_url".
  static void SetServerURL();
  /// The job goes on, but no longer counts as in progress.
  static void RemoveDownloadForKey(const std::string& url) { m_DownloadsInProgress.erase(url); }
  /// The same, unless another job has taken the address over.
  static void RemoveDownload(const std::string& url, const AssetDownloaderJob& job);
  static void RemoveCallbackForKey(const std::string& url);
  static void ClearAssetCache();
  /// No bundle ships with the game.
  static engine::Asset GetLocalAsset(const std::string& /*bundleName*/, const std::string& /*assetName*/) { return {}; }

 private:
  static std::shared_ptr<AssetDownloaderJob> JobFor(const std::string& url);

  static inline std::map<std::string, std::weak_ptr<AssetDownloaderJob>> m_DownloadsInProgress;
};

}  // namespace tollimo
