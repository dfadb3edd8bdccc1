/*
 * Reads assets from the bundle while the entry holds one, and lets go of that bundle with or
 * without the assets already loaded.
 */
#include "backend/bundles/vesk_asset_model.h"

#include "engine/bundles/asset_bundle.h"

namespace tollimo {

engine::Asset VeskAssetModel::LoadAsset(const std::string& name) const {
  return DownloadedAsset && !name.empty() ? DownloadedAsset->Load(name) : engine::Asset();
}

void VeskAssetModel::UnloadAssetBundle(bool unloadAllLoadedObjects) {
  // Without a bundle the loaded assets stay, even if clearing was asked for.
  if (DownloadedAsset && unloadAllLoadedObjects) dictAssets.clear();
  DownloadedAsset = nullptr;
}

}  // namespace tollimo
