#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "framework/models/json.h"

namespace tollimo {

/// One Facebook friend and their progress, read from a record whose keys may be long or short.
class FacebookFriend {
 public:
  std::string UserId, Name;
  double BestTime = 0;
  bool IsApplicationInstalled = false;
  int ZoneNumber = 0, LevelNumber = 0;
  std::optional<std::array<bool, 3>> ChallengesCompleted;
  std::string CharacterName;
  std::string RacesPlayed = "NA", RacesWon = "NA", WinPercentage = "NA";
  std::string TotalHits = "NA", TotalDeaths = "NA", Trophies = "NA";

  FacebookFriend() = default;
  explicit FacebookFriend(const JsonObject& record);

  /// None for a text that is not a JSON array.
  static std::optional<std::vector<FacebookFriend>> GetFriendsFromJson(std::string_view json);
  static std::vector<FacebookFriend> GetFriendsFromJson(const JsonArray& friendsJson);

  bool IsCurrentPlayer() const;
  std::string FirstName() const { return Name.substr(0, Name.find(' ')); }
  std::string LastName() const { return Name.substr(Name.rfind(' ') + 1); }
  std::string ImageURL() const;

 private:
  /// From a key such as "Zone3_12".
  void PopulateZoneAndLevelFromKey(std::string_view key);
};

}  // namespace tollimo
