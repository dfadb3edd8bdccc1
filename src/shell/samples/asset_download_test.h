#pragma once

#include "backend/bundles/vesk_asset_model.h"
#include "engine/ui/slider.h"

namespace tollimo {

/// For checking the asset server by hand: it downloads the whole catalogue without retries, fills a bar as the entries
/// come back, and puts a copy of every asset in the middle of the stage. No screen carries it.
class AssetDownloadTest final : public engine::Component {
 public:
  engine::Handle<engine::Slider> ProgressBar;
  bool m_ClearCache = false;

 private:
  void OnStart() override;
  void OnAssetDownloaded(const AssetEntry& entry);

  int m_DownloadedAssets = 0;
};

}  // namespace tollimo
