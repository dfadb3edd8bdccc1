#pragma once

#include "content/catalogue.h"
#include "engine/bundles/asset.h"

namespace engine {
class AssetBundle;
}

namespace tollimo {

namespace VeskAssetBundleSchema {
inline constexpr char asset_file[] = "jsons/veskassetbundle_android";
inline constexpr char asset_root[] = "veskassetbundle_android";
inline constexpr char asset_id[] = "id";
inline constexpr char asset_bundle_name[] = "bn";
inline constexpr char asset_name[] = "an";
inline constexpr char asset_version[] = "v";
inline constexpr char asset_feature[] = "f";
inline constexpr char asset_path[] = "ap";
inline constexpr char asset_checksun[] = "cs";
inline constexpr char asset_type[] = "tp";
}  // namespace VeskAssetBundleSchema

namespace AssetTypes {
inline constexpr char clip[] = "clip";
inline constexpr char image[] = "img";
inline constexpr char model[] = "model";
inline constexpr char sound[] = "sound";
}  // namespace AssetTypes

/// A bundle on the asset server, and how its download has gone.
class VeskAssetModel : public ContentModel {
 public:
  using ContentModel::ContentModel;

  /// What the download has loaded, by name. It outlasts the bundle.
  std::map<std::string, engine::Asset> dictAssets;
  /// Of the whole run.
  int DownloadAttempt = 0;
  /// Of the last failure, also after a success.
  std::string DownloadError;
  std::shared_ptr<engine::AssetBundle> DownloadedAsset;

  std::string AssetID() const { return TextAt(VeskAssetBundleSchema::asset_id); }
  std::string AssetBundleName() const { return TextAt(VeskAssetBundleSchema::asset_bundle_name); }
  std::vector<std::string> AssetNames() const { return GetStringList(VeskAssetBundleSchema::asset_name); }
  int AssetVersion() const { return GetInt(VeskAssetBundleSchema::asset_version); }
  std::string AssetFeature() const { return TextAt(VeskAssetBundleSchema::asset_feature); }
  /// It begins with its own "/".
  std::string AssetPath() const { return TextAt(VeskAssetBundleSchema::asset_path); }
  std::uint32_t CheckSum() const { return GetUInt(VeskAssetBundleSchema::asset_checksun); }
  std::string AssetType() const { return TextAt(VeskAssetBundleSchema::asset_type); }

  /// Null unless the download loaded that name, as a T.
  template <class T>
  std::shared_ptr<T> Load(const std::string& name) const {
    const auto found = dictAssets.find(name);
    return found == dictAssets.end() ? nullptr : engine::As<T>(found->second);
  }
  /// Straight from the bundle; empty without one.
  engine::Asset LoadAsset(const std::string& name) const;
  template <class T>
  std::shared_ptr<T> LoadAsset(const std::string& name) const {
    return engine::As<T>(LoadAsset(name));
  }
  void UnloadAssetBundle(bool unloadAllLoadedObjects);
};

using AssetEntry = std::shared_ptr<VeskAssetModel>;
using AssetCallback = std::function<void(const AssetEntry&)>;

}  // namespace tollimo
