#pragma once

#include "content/catalogue.h"

namespace tollimo {

namespace GameSettingsJSONFields {
inline constexpr char JSONFileName[] = "jsons/gamesettings";
inline constexpr char RootKey[] = "gamesettings";
}  // namespace GameSettingsJSONFields

/// What being in a room does to the meters, in percent.
class RoomSettings : public ContentModel {
 public:
  using ContentModel::ContentModel;

  std::string Room() const { return TextAt("room"); }
  int CleanAddAmt() const { return GetInt("clean_add"); }
  int EatAddAmt() const { return GetInt("eat_add"); }
  int SleepAddAmt() const { return GetInt("sleep_add"); }
};

class HouseAdUnit : public ContentModel {
 public:
  using ContentModel::ContentModel;

  std::string Package() const { return TextAt("pkg"); }
  std::string PackageKey() const { return TextAt("key"); }
};

/// The game's one tuning record. A sync may replace it, so readers ask the manager each time, and each applies its
/// own default to a value that is missing.
class GameSettingsConfig : public ContentModel {
 public:
  using ContentModel::ContentModel;

  // What entering a room adds to the energy. Only a value below 0 is meant.
  int BirthdayEnergy() const { return GetInt("bday_en"); }
  int DiwaliEnergy() const { return GetInt("diwali_en"); }
  int RepublicEnergy() const { return GetInt("rep_en"); }
  int XmasEnergy() const { return GetInt("xmas_en"); }
  int NewYearEnergy() const { return GetInt("newyr_en"); }
  int PlaylistEnergy() const { return GetInt("playlist_en"); }

  /// 1 when it is missing or not above 0, so that the golden battery never leaves the player without energy.
  float GoldenBatteryMultiplier() const {
    const float multiplier = GetFloat("gbm");
    return multiplier > 0 ? multiplier : 1;
  }

  // Ads. The probabilities are in percent.
  int MaxAdDisplayForBubble() const { return GetInt("adshw_bub"); }
  int Group1Probability() const { return GetInt("grp1"); }
  int Group2Probability() const { return GetInt("grp2"); }
  int Group3Probability() const { return GetInt("grp3"); }
  int VideoGroup1Probability() const { return GetInt("vgrp1"); }
  int VideoGroup2Probability() const { return GetInt("vgrp2"); }
  int IntersitialDispFrequency() const { return GetInt("inter_disp"); }
  int ShowAdOnAppStart() const { return GetInt("adonstrt"); }
  std::string ThirdPartyAdUnit() const { return TextAt("thirdparty"); }
  std::string HouseAdUnit() const { return TextAt("housead"); }
  const BaseCollection<tollimo::HouseAdUnit>& HouseAds() const { return _houseAds; }

  // An empty achievement id or terms link stands for the deployment's own.
  std::string RookieAchievementId() const { return TextAt("ach_rk"); }
  std::string FallAchievementId() const { return TextAt("ach_fall"); }
  std::string DanceAchievementId() const { return TextAt("ach_dnc"); }
  std::string SongAchievementId() const { return TextAt("ach_sng"); }
  std::string ChefAchievementId() const { return TextAt("ach_chf"); }
  std::string TermsLink() const { return TextAt("terms"); }
  std::string FBShareURL() const { return TextAt("share_url"); }

  const BaseCollection<tollimo::RoomSettings>& RoomSettings() const { return _rooms; }
  std::shared_ptr<tollimo::RoomSettings> GetRoomSettings(std::string_view room) const {
    return FirstWith(_rooms, &tollimo::RoomSettings::Room, room);
  }

 private:
  BaseCollection<tollimo::HouseAdUnit> _houseAds{Get<JsonArray>("hadlist")};
  BaseCollection<tollimo::RoomSettings> _rooms{Get<JsonArray>("rm_set")};
};

class GameSettingsManager : public Catalogue<GameSettingsManager, GameSettingsConfig,
                                             GameSettingsJSONFields::JSONFileName, GameSettingsJSONFields::RootKey> {
 public:
  /// Null when the document has no entry.
  static std::shared_ptr<GameSettingsConfig> ConfigDetails() { return First(); }
};

}  // namespace tollimo
