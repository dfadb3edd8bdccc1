/*
 * Keeps the path of each backend call in one place, so that callers name a constant instead of
 * spelling the path. A caller puts the base address in front and, for a GET, adds its own query
 * behind, as TollimoApi does for the server time and the version checks.
 */
#pragma once

/// The paths of the backend, each of which follows its base address.
namespace tollimo::EndPoints {

// Each path starts with "/" and ends without one, so it joins directly to a base address that has
// no closing slash and can be followed by "?".
inline constexpr char PlayerRegister[] = "/Player/Register";
inline constexpr char PlayerUpdate[] = "/Player/Update";
inline constexpr char PlayerCheckName[] = "/Player/CheckName";
inline constexpr char PurchaseMake[] = "/Purchase/Make";
inline constexpr char PlayerGetPlayer[] = "/Player/Get";
// The lookup paths follow two patterns: Facebook, GameCircle and email use "GetBy...", while
// Google Play and Game Center use "GetPlayerBy...". A path therefore cannot be worked out from its
// constant's name.
inline constexpr char PlayerGetPlayerByFacebookId[] = "/Player/GetByFacebookId";
inline constexpr char PlayerGetPlayerByGameCircleUserId[] = "/Player/GetByGameCircleUserId";
inline constexpr char PlayerGetPlayerByGooglePlayId[] = "/Player/GetPlayerByGooglePlayId";
inline constexpr char PlayerGetPlayerByGameCenterId[] = "/Player/GetPlayerByGameCenterId";
inline constexpr char PlayerSearch[] = "/Player/Search";
inline constexpr char PlayerGetPlayerByEmail[] = "/Player/GetByEmail";
inline constexpr char DataStatus[] = "/Data/Status";
inline constexpr char DataSync[] = "/Data/Sync";
// TollimoApi::GetServerTime adds the device type, the app version and the build version as its
// query.
inline constexpr char ServerTimeGet[] = "/Util/GetTime";
// VersionCheck reads this one and SoftVersionCheck the next. Both go through RequestVersion and so
// send the same query.
inline constexpr char StatusVersion[] = "/Status/Version";
inline constexpr char UpgradeInfoGet[] = "/Status/UpgradeInfo";
inline constexpr char SessionCreate[] = "/Session/Create";
inline constexpr char SessionCheck[] = "/Session/Check";
inline constexpr char SessionKill[] = "/Session/Kill";
// Despite the constant's prefix, this path lies under "/GameSession".
inline constexpr char PlayerGetOpponents[] = "/GameSession/GetOpponents";
inline constexpr char DailyMissionGet[] = "/DailyMissions/Get";
inline constexpr char DailyMissionUpdate[] = "/DailyMissions/Update";
inline constexpr char DailyMissionReward[] = "/DailyMissions/Reward";
inline constexpr char AchievementsGetUserData[] = "/Achievements/GetUserData";
inline constexpr char AchievementsUpdate[] = "/Achievements/Update";
inline constexpr char AchievementsReward[] = "/Achievements/Reward";
inline constexpr char LeaderboardGlobal[] = "/Leaderboard/Global";
inline constexpr char LeaderboardDaily[] = "/Leaderboard/Daily";
inline constexpr char LeaderboardWeekly[] = "/Leaderboard/Weekly";
inline constexpr char LeaderboardFriends[] = "/Leaderboard/Friends";
inline constexpr char LeaderboardUpdateStats[] = "/Leaderboard/UpdateStats";
inline constexpr char RequestSend[] = "/Request/Send";
inline constexpr char RequestPending[] = "/Request/Pending";
inline constexpr char RequestRespond[] = "/Request/Respond";
inline constexpr char FriendGetAll[] = "/Friend/GetAll";
inline constexpr char FriendRemove[] = "/Friend/Remove";
inline constexpr char GameSettingsGet[] = "/GameSettings/Get";

}  // namespace tollimo::EndPoints
