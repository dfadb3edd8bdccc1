#pragma once

#include "backend/bundles/vesk_asset_model.h"

namespace tollimo {

/// The catalogue of the bundles on the asset server, and their download with retries. All that the game shows is built
/// in, so nothing in play starts one.
class VeskAssetManager : public Catalogue<VeskAssetManager, VeskAssetModel, VeskAssetBundleSchema::asset_file,
                                          VeskAssetBundleSchema::asset_root> {
 public:
  static constexpr int MAX_RETRY_ATTEMPS = 10;
  static constexpr char CRC_MISMATCH_ERROR[] = "CRC Mismatch";
  static constexpr char FORBIDDEN_URL[] = "403 Forbidden";

  /// A download has been given up.
  static inline engine::Event<const AssetEntry&> OnAssetDownloadFailed;
  /// The next entry of a one-by-one download. All such downloads share it.
  static inline int CurrentDownloadIndex = 0;
  float IntervalForRetryDownload = 5;

  static Models<VeskAssetModel> Assets() { return All(); }
  static Models<VeskAssetModel> AllClips() { return Where(&VeskAssetModel::AssetType, AssetTypes::clip); }
  static const std::vector<std::string>& GetAssetsForFeature(const std::string& feature);
  static AssetEntry GetAssetModelByBundleName(std::string_view name) {
    return Find(&VeskAssetModel::AssetBundleName, name);
  }

  /// The callback gets each entry that arrives. One by one, the entries after a failed one are not asked for.
  static void DownloadAllAssets(const AssetCallback& callback, bool sequential);
  static void DownloadAllAssets(const Models<VeskAssetModel>& assetsToDownload, const AssetCallback& callback,
                                bool sequential);
  /// Tries ten times, or once if the server forbids it; while the device is offline, without end.
  static void DownloadAsset(const AssetEntry& entry, const AssetCallback& callback);

 private:
  static bool ShouldRetry(const VeskAssetModel& failed);
  engine::Routine RetryDownloading(AssetEntry entry, AssetCallback callback) const;

  std::map<std::string, std::vector<std::string>> dictFeatureAssetMap;
};

}  // namespace tollimo
