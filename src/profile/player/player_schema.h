#pragma once

#include <string>

/// The keys of the backend's player document.
namespace tollimo::Schema::Player {

inline constexpr char PlayerId[] = "_id", PlayerName[] = "nm", PlayerNameSuffix[] = "nms";
inline constexpr char DeviceId[] = "di", DeviceType[] = "dt", DeviceToken[] = "dtk", OneSignalId[] = "osid";
inline constexpr char Email[] = "em", FacebookId[] = "fbid", FacebookToken[] = "fbtk", PhoneNumbers[] = "ph";
inline constexpr char Wallet[] = "wlt", GameData[] = "gd";
inline constexpr char ItemsOwned[] = "io", ItemsEquipped[] = "eq", ItemsUnlocked[] = "iu";
inline constexpr char UnlockedContent[] = "uc", GameFeaturesUnlocked[] = "fu";
inline constexpr char Referrer[] = "rf", ReferrerJson[] = "rf_json";

/// "Asha#12", or the name alone for the suffix 0.
std::string FormatName(const std::string& name, int suffix);

namespace WalletFields {
inline constexpr char Coins[] = "coins", Ladoos[] = "ladoos", Mysteryboxes[] = "mysteryboxes";
inline constexpr char Hat[] = "hat", Bat[] = "bat", Star[] = "star";
inline constexpr char ScoreBoosts[] = "scoreboosts", HeadStarts[] = "headstarts", Frisbees[] = "frisbees";
inline constexpr char Ball[] = "ball", Smiley[] = "smiley", Binoculars[] = "binoculars";
}  // namespace WalletFields

namespace GameDataFields {
#define FIELD(Property, Constant, key) inline constexpr char Constant[] = key;
#include "profile/player/game_data_fields.inc"
inline constexpr char Video_Refill_Fail[] = "m3_video_refill_fail";
/// These two are built on the ad network's provider id, which differs per deployment.
std::string EngineVideoStarted();
std::string EngineVideoCompleted();
}  // namespace GameDataFields

namespace ItemsOwnedFields {
inline constexpr char Id[] = "id", Type[] = "tp", ExpiryTimeStamp[] = "ets";
}

namespace ItemsEquippedFields {
inline constexpr char Outfit[] = "out", Board[] = "brd";
}

}  // namespace tollimo::Schema::Player
