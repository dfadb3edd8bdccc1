/*
 * Asks for each catalogue entry in one loop, without waiting between them. The answers come to
 * OnAssetDownloaded, which moves the bar on and places copies of what the bundle holds.
 */
#include "shell/samples/asset_download_test.h"

#include "backend/bundles/vesk_asset_downloader.h"
#include "backend/bundles/vesk_asset_manager.h"
#include "engine/resources/log.h"
#include "engine/scene/scene.h"

namespace tollimo {

void AssetDownloadTest::OnStart() {
  ProgressBar->SetValue(0);
  if (m_ClearCache) VeskAssetDownloader::ClearAssetCache();
  for (const AssetEntry& entry : VeskAssetManager::Assets()) {
    // The callback keeps a handle and tests it, so an answer that comes after this component has
    // gone is dropped.
    VeskAssetDownloader::DownloadAsset(entry,
                                       [self = engine::Handle<AssetDownloadTest>(this)](const AssetEntry& reported) {
                                         if (self) self->OnAssetDownloaded(reported);
                                       });
  }
}

void AssetDownloadTest::OnAssetDownloaded(const AssetEntry& entry) {
  // A null entry is not counted: with 10 in the catalogue and 1 null, the bar ends at 0.9.
  if (!entry) return;
  const std::vector<std::string> names = entry->AssetNames();
  engine::Log::Debug("Assets Downloaded: " + std::to_string(names.size()));
  ProgressBar->SetValue(static_cast<float>(++m_DownloadedAssets) /
                        static_cast<float>(VeskAssetManager::Assets().size()));
  for (const std::string& name : names) {
    const engine::Asset asset = entry->LoadAsset(name);
    if (engine::IsLoaded(asset)) engine::PlaceCopy(asset, name, engine::Scene::Stage());
  }
  // This comes after the loop, which still loads from the bundle.
  entry->UnloadAssetBundle(false);
}

}  // namespace tollimo
