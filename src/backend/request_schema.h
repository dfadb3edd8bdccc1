/*
 * Gives the names under which requests carry the device, the player, purchases, synced documents
 * and messages between players. The nested namespaces hold the keys of objects inside a payload,
 * such as the wallet or a push message. Some groups are shared with other schemas by alias, so an
 * edit can reach beyond the requests.
 */
#pragma once

#include "profile/player/player_schema.h"

/// The keys of the request payloads. The backend relies on every spelling.
namespace tollimo::Schema::APIRequest {

inline constexpr char ApplicationId[] = "aid", ApplicationVersion[] = "av", APIVersion[] = "api", SessionId[] = "si";
inline constexpr char DeviceId[] = "di", DeviceType[] = "dt", DeviceToken[] = "dtk", OneSignalId[] = "osid";
inline constexpr char DeviceName[] = "dn", DeviceFamily[] = "df", OperatingSystem[] = "os";
inline constexpr char Carrier[] = "cr", Language[] = "ln", Country[] = "ct";

// "_id", "nm", "fbid", "gd" and "eq" are spelled the same in Schema::PlayerInfo, which reads other
// players from replies.
inline constexpr char PlayerId[] = "_id", PlayerName[] = "nm", PlayerNameSuffix[] = "nms";
inline constexpr char Email[] = "em", Password[] = "pwd", PhoneNumbers[] = "ph";
inline constexpr char FacebookId[] = "fbid", FacebookToken[] = "fbtk";
inline constexpr char GooglePlayId[] = "gpid", GameCircleUserId[] = "gciid", GameCenterId[] = "gceid";
inline constexpr char Wallet[] = "wlt", GameData[] = "gd";
inline constexpr char ItemsOwned[] = "io", ItemsUnlocked[] = "iu", ItemsEquipped[] = "eq";

// "tp" is also the value of DocumentName and RequestType. One object can hold a key only once, so
// no two of the three fit side by side in the same object.
inline constexpr char BuyerId[] = "pid", PurchaseType[] = "tp", ItemId[] = "it", ProductId[] = "pi";
inline constexpr char Currency[] = "cu", Cost[] = "co", ReceiptData[] = "rd";

inline constexpr char SyncVersion[] = "lbl", DocumentName[] = "tp", Locale[] = "lc";
inline constexpr char Achievements[] = "ach", DailyMission[] = "dm", OpponentCount[] = "cnt";
inline constexpr char SearchText[] = "str", PageNumber[] = "pg", RecordsPerPage[] = "rp";

// Schema::Request reads "sid", "rid", "seq", "sav", "sg" and "ets" back under the same spelling.
inline constexpr char RequestType[] = "tp", SenderId[] = "sid", SenderEquipped[] = "seq", SenderAvatarURL[] = "sav";
inline constexpr char ReceiverId[] = "rid", Data[] = "data", Signature[] = "sg", ExpiryTime[] = "ets";
inline constexpr char IsPush[] = "psuh", PushMessage[] = "message", Action[] = "action", FriendId[] = "fid";

namespace WalletFields {
inline constexpr char Coins[] = "coins", diamonds[] = "diamonds";
}

namespace GameDataFields {
inline constexpr char TotalRaces[] = "tr", TotalWins[] = "win", TotalHits[] = "hit", TotalDeaths[] = "dth";
inline constexpr char TotalTrophies[] = "tr";
}  // namespace GameDataFields

namespace ItemsOwnedFields = Player::ItemsOwnedFields;

namespace PushMessageFields {
// Schema::Request aliases this namespace, so a change here alters both what is sent and what
// PushMessage reads.
inline constexpr char Title[] = "ctitle", Text[] = "ctext", GroupKey[] = "gkey", GroupDescription[] = "gdesc";
}

}  // namespace tollimo::Schema::APIRequest
