/*
 * Holds the game's fixed numbers and texts as compile-time constants, beside named settings that
 * are looked up at run time. A DeploymentValue carries just its key, so defining one reads
 * nothing, and the lookup happens when it is called, as in BackendURL(). A plain constant changes
 * with a rebuild, a deployment value with the settings.
 */
#pragma once

#include <string>

namespace tollimo {

/// A text that differs per deployment. Calling it reads its key in assets/settings.json.
struct DeploymentValue {
  // Not owned. The characters must outlive the value, which string literals do. A bare pointer
  // also lets the entries below be constexpr.
  const char* key;
  // Returns a new string, so a c_str() taken straight from the call dangles once that statement
  // ends. Keep the string in a variable first.
  std::string operator()() const;
};

/// The game's built-in constants, and the names of its deployment values.
namespace GameConfig {

/// Seconds, unless the notification settings say otherwise.
inline constexpr int EnergyRefillDuration = 3600;
// 14400 seconds are four hours, against one hour for EnergyRefillDuration.
inline constexpr int FreeMysteryBoxDuration = 14400;

inline constexpr int CoinsForSpin = 100;
inline constexpr int CoinsForDailyMission = 500;
inline constexpr int CoinsForVideoAd = 20;
inline constexpr int RewardDisplayFrequency = 4;
inline constexpr int MaxFriendsLimit = 200;

// Neither version is derived from the other or from AppVersionText, so each has to be changed by
// itself.
inline constexpr char BundleVersion[] = "6.0";
inline constexpr int BundleVersionCode = 100;
inline constexpr char AppName[] = "Tollimo";
inline constexpr char EngineAdsPlacement[] = "rewardedVideo";
/// {0} is the user's id, {1} the Graph host.
inline constexpr char FB_AVATAR_URL_FORMAT[] = "https://{1}/{0}/picture?type=square&width=100&height=100";

inline constexpr DeploymentValue BundleIdentifier{"bundle_identifier"};
// Copies the key, not the text. This, AppId and BundleIdentifier all look up bundle_identifier and
// so give the same answer.
inline constexpr DeploymentValue Android_AppId = BundleIdentifier;
inline constexpr DeploymentValue AppId = BundleIdentifier;
// Read per deployment, unlike AppName, which is fixed at build time.
inline constexpr DeploymentValue AppDisplayName{"app_display_name"};
inline constexpr DeploymentValue CompanyName{"company_name"};
inline constexpr DeploymentValue AppVersionText{"app_version_text"};
inline constexpr DeploymentValue HashSalt{"hash_salt"};
inline constexpr DeploymentValue LuaPlatformName{"lua_platform_name"};

inline constexpr DeploymentValue BackendURL{"backend_url"};
inline constexpr DeploymentValue SigningSecret{"signing_secret"};
// The key need not follow the constant's name. Renaming the constant leaves the lookup as it is,
// while editing the quoted text makes it read another setting.
inline constexpr DeploymentValue VeskAPIApplicationId{"application_id"};
inline constexpr DeploymentValue AssetServerURL{"asset_server_url"};
inline constexpr DeploymentValue PingAddress{"ping_address"};

inline constexpr DeploymentValue SupportEmail{"support_email"};
inline constexpr DeploymentValue TermsURL{"terms_url"};
inline constexpr DeploymentValue PrivacyPolicyURL{"privacy_policy_url"};
inline constexpr DeploymentValue AppUrl{"app_url"};
inline constexpr DeploymentValue ShareURL{"share_url"};
inline constexpr DeploymentValue ScreenshotShareURL{"screenshot_share_url"};
inline constexpr DeploymentValue AppImageURL{"app_image_url"};
inline constexpr DeploymentValue ShortLinkBase{"short_link_base"};
inline constexpr DeploymentValue VideoPlaylistURL{"video_playlist_url"};

inline constexpr DeploymentValue AppsFlyerKey{"appsflyer_key"};
inline constexpr DeploymentValue AmplitudeAPIKey{"amplitude_api_key"};
inline constexpr DeploymentValue FlurryApiKey{"flurry_api_key"};
inline constexpr DeploymentValue GCMSenderId{"gcm_sender_id"};
inline constexpr DeploymentValue FacebookAppId{"facebook_app_id"};
inline constexpr DeploymentValue FacebookGraphHost{"facebook_graph_host"};

inline constexpr DeploymentValue DFP_AD_UNIT_ID{"dfp_ad_unit_id"};
// Comes back as a single text like the others. Calling it splits nothing, so a caller that needs
// separate ids has to do that.
inline constexpr DeploymentValue DFPTestDeviceIds{"dfp_test_device_ids"};
inline constexpr DeploymentValue AdColonyAppId{"adcolony_app_id"};
inline constexpr DeploymentValue AdColonyZoneId{"adcolony_zone_id"};
inline constexpr DeploymentValue AppNextPlacementId{"appnext_placement_id"};
inline constexpr DeploymentValue AppNextInterstitialPlacementId{"appnext_interstitial_placement_id"};
inline constexpr DeploymentValue PokktApplicationId{"pokkt_application_id"};
inline constexpr DeploymentValue PokktSecurityKey{"pokkt_security_key"};
// These five EngineAds values come from the settings, while EngineAdsPlacement is a fixed constant
// above.
inline constexpr DeploymentValue EngineAdsProviderId{"engine_ads_provider_id"};
inline constexpr DeploymentValue EngineAdsName{"engine_ads_name"};
inline constexpr DeploymentValue EngineAdsGameId{"engine_ads_game_id"};
inline constexpr DeploymentValue EngineAdsStartedKey{"engine_ads_started_key"};
inline constexpr DeploymentValue EngineAdsCompletedKey{"engine_ads_completed_key"};

// The keys start with the singular achievement_, though the constants start with Achievements. A
// new entry must match the spelling in the settings.
inline constexpr DeploymentValue AchievementsRookieId{"achievement_rookie_id"};
inline constexpr DeploymentValue AchievementsAllFallDownId{"achievement_all_fall_down_id"};
inline constexpr DeploymentValue AchievementsDanceMasterId{"achievement_dance_master_id"};
inline constexpr DeploymentValue AchievementsPianoMasterId{"achievement_piano_master_id"};
inline constexpr DeploymentValue AchievementsEnergyRefillId{"achievement_energy_refill_id"};
inline constexpr DeploymentValue AchievementsChefUnlockId{"achievement_chef_unlock_id"};

}  // namespace GameConfig
}  // namespace tollimo
