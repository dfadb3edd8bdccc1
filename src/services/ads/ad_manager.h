#pragma once

#include "content/catalogue.h"
#include "services/ads/ad_mediation.h"

namespace tollimo {

namespace AdSettingsJSONFields {
inline constexpr char JSONFileName[] = "jsons/adsettings";
inline constexpr char RootKey[] = "adsettings";
}  // namespace AdSettingsJSONFields

/// One row of the ad settings: how one network serves one type of ad.
class AdConfig : public ContentModel {
 public:
  using ContentModel::ContentModel;

  std::string AdType() const { return TextAt("adt"); }
  std::string ProviderName() const { return TextAt("prov"); }
  /// The smaller number comes first.
  int Priority() const { return GetInt("pr"); }
  bool IsActive() const { return GetBool("isact"); }
  /// A show picks only from the groups 1 and 2.
  int Group() const { return GetInt("grp"); }
};

/// The ad settings, and the two managers through which the rest of the game reaches ads.
///
///   if (AdManager::Video().IsReady()) AdManager::Video().ShowAd([](bool watched) { ... });
class AdManager
    : public Catalogue<AdManager, AdConfig, AdSettingsJSONFields::JSONFileName, AdSettingsJSONFields::RootKey> {
 public:
  static IAdManager& Interstitial();
  static IAdManager& Video();

  /// The first such row, active or not; null if there is none.
  static std::shared_ptr<AdConfig> GetAdConfigByAdTypeAndProv(std::string_view adType, std::string_view provider);
  static Models<AdConfig> GetConfigsByAdTypeAndPriority(std::string_view adType);
  /// In the order of priority.
  static Models<AdConfig> GetActiveConfigsByType(std::string_view adType);
};

}  // namespace tollimo
