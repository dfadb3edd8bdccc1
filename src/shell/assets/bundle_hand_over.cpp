/*
 * Starts the bundle downloads and sorts each arriving entry into the registry: outfits and travel
 * places are matched by name, then pictures, sounds and clips are taken. Each entry handled raises
 * downloadCount, which IsAllAssetsDownloaded compares with the number of assets.
 */
#include "shell/assets/bundle_hand_over.h"

#include <algorithm>

#include "backend/bundles/vesk_asset_manager.h"
#include "character/wardrobe_outfit.h"
#include "framework/util/text.h"

namespace tollimo {
namespace {

bool IsSameName(const std::string& one, const std::string& other) { return Util::ToLower(one) == Util::ToLower(other); }

}  // namespace

void BundleHandOver::OnCreate() {
  VeskAssetManager::OnAssetDownloadFailed.Add(this, &BundleHandOver::OnAssetDownloadFailed);
}

void BundleHandOver::LoadAssetsFromAssetBundle() {
  _registry->DownloadedWardRobeOutfits.clear();
  // The callback holds a handle rather than a bare this, so an entry that arrives after the
  // component is gone is ignored.
  const auto handOver = [self = engine::Handle<BundleHandOver>(this)](const AssetEntry& entry) {
    if (self) self->OnAssetDownloaded(entry);
  };
  VeskAssetManager::DownloadAllAssets(handOver, !_registry->ShouldCache);
}

void BundleHandOver::OnAssetDownloaded(const AssetEntry& entry) {
  // An entry without its asset is not counted in downloadCount either.
  if (!entry || !entry->DownloadedAsset) return;
  for (const auto& outfit : _registry->AllWardRobeOutfits) {
    if (IsSameName(outfit->AssetBundleName, entry->AssetBundleName()) && Lists(*entry, outfit->OutfitModelName)) {
      TakeOutfit(*entry, *outfit);
    }
  }
  for (BackgroundImage& place : _registry->TravelLocations) {
    // The ID is compared without regard to case, but the thumbnail's name must match exactly.
    if (!IsSameName(place.ImageId, entry->AssetID()) || !Lists(*entry, place.ThumbnailTextureName)) continue;
    TakePicture(*entry, place.ThumbnailTextureName, place.ThumbnailTexture);
    TakePicture(*entry, place.BackgroundTextureName, place.BackgroundTexture);
  }
  TakePictures(*entry);
  TakeSounds(*entry);
  if (entry->AssetType() == AssetTypes::clip) TakeClips(*entry);
  // Comes after the steps that load from the bundle.
  entry->UnloadAssetBundle(false);
  ++_registry->downloadCount;
}

bool BundleHandOver::IsAllAssetsDownloaded() const {
  return _registry->downloadCount >= std::ssize(VeskAssetManager::Assets());
}

void BundleHandOver::AddAssetToFeatureMap(const std::string& feature, const std::string& assetName) {
  std::vector<std::string>& names = FeatureDownloadMap[feature];
  // A name is kept once per feature, in order of arrival.
  if (std::count(names.begin(), names.end(), assetName) == 0) names.push_back(assetName);
}

std::string BundleHandOver::NameAt(Entry entry, std::size_t index) {
  const std::vector<std::string> names = entry.AssetNames();
  return index < names.size() ? names[index] : "";
}

bool BundleHandOver::Lists(Entry entry, const std::string& name) {
  // An empty name means that there is no picture or model to look for, so it must not match an
  // empty entry in the list.
  if (name.empty()) return false;
  const auto names = entry.AssetNames();
  return std::count(names.begin(), names.end(), name) > 0;
}

}  // namespace tollimo
