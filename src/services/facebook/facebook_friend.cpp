/*
 * Turns JSON records about friends into typed fields, one record at a time or a whole list. A
 * field whose keys are all absent keeps the default from the class, so a partial record still
 * gives a usable friend.
 */
#include "services/facebook/facebook_friend.h"

#include "framework/util/text.h"
#include "profile/player/player.h"
#include "services/facebook/facebook_sdk.h"

namespace tollimo {
namespace {

// A JSON number is rounded, so 2.6 gives 3; other values are left to AsInt.
int ToInt(const Json& value) { return value.IsNumber() ? Util::RoundToInt(*value.Number()) : value.AsInt(); }
std::string ToText(const Json& value) { return value.ToString(); }
// A value of -1 becomes "NA", the same text the field has when its key is absent, so readers need
// to handle just one marker.
std::string ToStatistic(const Json& value) { return value.ToString() == "-1" ? "NA" : value.ToString(); }

// Only 1 counts as completed: [1, 0, 2] gives true, false, false.
std::array<bool, 3> ToChallenges(const Json& value) {
  const JsonArray list = value.AsArray();
  return {ToInt(list[0]) == 1, ToInt(list[1]) == 1, ToInt(list[2]) == 1};
}

}  // namespace

FacebookFriend::FacebookFriend(const JsonObject& record) {
  // Of several keys for one field, the last that is present wins.
  const auto read = [&record](auto& field, std::initializer_list<const char*> keys, auto convert) {
    // The order of the keys is their rising priority: with both "fbid" and "fb" in a record, "fb"
    // is written last and stays.
    for (const char* key : keys) {
      if (record.Has(key)) field = convert(record[key]);
    }
  };
  read(UserId, {"fbid", "id", "f", "fb"}, ToText);
  read(Name, {"name", "nm", "n"}, ToText);
  read(IsApplicationInstalled, {"installed"}, [](const Json& value) { return value.AsBool(); });
  read(BestTime, {"bt"}, [](const Json& value) { return value.AsFloat(); });
  read(LevelNumber, {"lv"}, ToInt);
  read(ZoneNumber, {"zn", "current_zone"}, ToInt);
  read(CharacterName, {"ch"}, ToText);
  read(RacesPlayed, {"rp"}, ToStatistic);
  read(RacesWon, {"rw"}, ToStatistic);
  read(WinPercentage, {"wp"}, ToStatistic);
  read(TotalHits, {"ht"}, ToStatistic);
  read(TotalDeaths, {"dt"}, ToStatistic);
  read(Trophies, {"tr"}, ToStatistic);
  read(ChallengesCompleted, {"cc"}, ToChallenges);
}

std::optional<std::vector<FacebookFriend>> FacebookFriend::GetFriendsFromJson(std::string_view json) {
  const JsonArray list = Json::TryParse(json).AsArray();
  return list ? std::optional(GetFriendsFromJson(list)) : std::nullopt;
}

std::vector<FacebookFriend> FacebookFriend::GetFriendsFromJson(const JsonArray& friendsJson) {
  std::vector<FacebookFriend> friends;
  for (const Json& record : friendsJson) friends.emplace_back(record.AsObject());
  return friends;
}

bool FacebookFriend::IsCurrentPlayer() const { return UserId == FacebookSDK::Instance().UserId(); }

std::string FacebookFriend::ImageURL() const { return IPlayerInfo::FacebookPictureURL(UserId); }

// "Zone3_12" splits into "Zone3" and "12"; with the word removed, the zone is 3 and the level 12.
// A piece that does not parse counts as 0.
void FacebookFriend::PopulateZoneAndLevelFromKey(std::string_view key) {
  constexpr std::string_view kZone = "Zone";
  std::vector<std::string> pieces = Util::Split(key, '_');
  // Makes both indexes below valid for whatever key: missing pieces are added empty, and those
  // past the second are dropped.
  pieces.resize(2);
  // The search goes on from where the word was cut out, so repeated occurrences are removed too.
  for (std::size_t at = 0; (at = pieces[0].find(kZone, at)) != std::string::npos;) pieces[0].erase(at, kZone.size());
  ZoneNumber = Util::ParseInt(pieces[0]).value_or(0);
  LevelNumber = Util::ParseInt(pieces[1]).value_or(0);
}

}  // namespace tollimo
