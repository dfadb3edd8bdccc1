#pragma once

#include <cstddef>

#include "backend/bundles/vesk_asset_model.h"
#include "shell/assets/asset_manager.h"

namespace engine {
class Animator;
}

namespace tollimo {

/// The part of the asset registry that downloads the bundles and puts what they hold in place of the built-in content.
/// An asset that did not load is skipped, and what was there stays. Nothing in play starts it.
class BundleHandOver final : public engine::Component {
 public:
  /// Sounds and clips, from their arrival until their player takes them.
  std::map<std::string, engine::Asset> AssetDownloadMap;
  /// The names of the assets that each feature has been sent. Those of an entry without a feature are under "".
  std::map<std::string, std::vector<std::string>> FeatureDownloadMap;
  /// A download has been given up.
  bool ShouldRetryDownload = false;

  explicit BundleHandOver(AssetManager& registry) : _registry(registry) {}

  /// All at once, or one by one on a device with little memory.
  void LoadAssetsFromAssetBundle();
  void OnAssetDownloaded(const AssetEntry& entry);
  void OnAssetDownloadFailed() { ShouldRetryDownload = true; }
  bool IsAllAssetsDownloaded() const;
  void AddAssetToFeatureMap(const std::string& feature, const std::string& assetName);

  // Each of these passes on what AssetDownloadMap holds under a key, provided that its player exists.
  void UpdateCutSceneAudio(const std::string& itemId);
  void LoadDiwaliSound(const std::string& assetName);
  void LoadDanceSound(const std::string& assetName);
  void UpdateAnimationClip(const std::string& clipName, const std::string& bundleName);

  /// The first logs an error for the clip that the state plays already.
  static void SetCurrentAnimation(engine::Animator& animator, const std::string& state,
                                  const std::shared_ptr<const engine::Clip>& clip);
  static void SetAnimation(engine::Animator& animator, const std::string& state,
                           const std::shared_ptr<const engine::Clip>& clip);

 private:
  using Entry = const VeskAssetModel&;
  using PictureRef = std::shared_ptr<engine::Picture>;

  void OnCreate() override;

  /// Records the name under the entry's feature. Null if it did not load as a T.
  template <class T>
  std::shared_ptr<T> Take(Entry entry, const std::string& name) {
    if (!name.empty()) AddAssetToFeatureMap(entry.AssetFeature(), name);
    return entry.Load<T>(name);
  }
  /// Empty past the end.
  static std::string NameAt(Entry entry, std::size_t index);
  static bool Lists(Entry entry, const std::string& name);

  // bundle_hand_over_outfits.cpp
  void TakeOutfit(Entry entry, WardRobeOutfit& builtIn);
  static void AssignMeshesToOutFit(WardRobeOutfit& outfit, const WardRobeOutfit& builtIn);

  // bundle_hand_over_pictures.cpp
  void TakePictures(Entry entry);
  void TakePicture(Entry entry, const std::string& name, std::string& picture);
  void TakeBackground(Entry entry, BackgroundImage* background);
  void TakeTheme(Entry entry, const std::string& themeId);
  void TakeSheet(Entry entry);
  void TakeDirt(Entry entry);
  void UpdateFXMaterial(const std::string& name, const PictureRef& picture);

  // bundle_hand_over_players.cpp
  void TakeSounds(Entry entry);
  void HoldSound(Entry entry, const std::string& name, const std::string& key);
  void TakeClips(Entry entry);
  /// Takes it out of AssetDownloadMap.
  engine::Asset Release(const std::string& key);
  static void AssignClipToController(const ClipsToOverride& clip);
  static void AssignClipToPunchboxController(const ClipsToOverride& clip);

  engine::Handle<AssetManager> _registry;
};

}  // namespace tollimo
