#pragma once

#include "backend/bundles/vesk_asset_model.h"

namespace tollimo {

/// One attempt at one bundle: it gets it, loads its assets one by one, and reports once. An attempt that takes more
/// than 100 seconds is reported as a failure.
class AssetDownloaderJob : public std::enable_shared_from_this<AssetDownloaderJob> {
 public:
  /// It may be changed until the report.
  AssetCallback callback;

  AssetDownloaderJob(AssetEntry entry, std::string url, AssetCallback onDone)
      : callback(std::move(onDone)), m_AssetModel(std::move(entry)), assetUrl(std::move(url)) {}

  /// From here on it keeps itself alive.
  void StartDownload();
  bool HasReported() const { return _reported; }

 private:
  engine::Routine LoadAsset();
  void OnDownloadComplete(bool killed);
  void Report();

  AssetEntry m_AssetModel;
  std::string assetUrl;
  bool _reported = false;
};

}  // namespace tollimo
