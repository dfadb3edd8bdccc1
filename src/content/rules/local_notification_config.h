#pragma once

#include "content/catalogue.h"

namespace tollimo {

namespace LocalNotifcationConfigJSONFields {
inline constexpr char JSONFileName[] = "jsons/localnotifications";
inline constexpr char LocalNotificationConfigItems[] = "localnotifications";
inline constexpr char Id[] = "Id";
inline constexpr char Type[] = "tp";
inline constexpr char TextOptions[] = "tx";
inline constexpr char Time[] = "tm";
inline constexpr char Percentage[] = "pc";
}  // namespace LocalNotifcationConfigJSONFields

namespace LocalNotifcationCongifItemTypes {
inline constexpr char Eat[] = "eat";
inline constexpr char Clean[] = "clean";
inline constexpr char Sleep[] = "sleep";
inline constexpr char Energy[] = "energy";
inline constexpr char Mysterybox[] = "mysterybox";
inline constexpr char Basic[] = "basic";
}  // namespace LocalNotifcationCongifItemTypes

/// The texts and timing of one kind of reminder. The times of "energy" and "mysterybox" are also the periods after
/// which energy refills and a free box is due.
class LocalNotifcationConfigItem : public ContentModel {
 public:
  using ContentModel::ContentModel;

  int Id() const { return GetInt(LocalNotifcationConfigJSONFields::Id); }
  std::string Type() const { return TextAt(LocalNotifcationConfigJSONFields::Type); }
  std::vector<std::string> TextOptions() const { return GetStringList(LocalNotifcationConfigJSONFields::TextOptions); }
  /// For a need: the meter value, from 0 to 1, below which the reminder is sent.
  float Percentage() const { return GetFloat(LocalNotifcationConfigJSONFields::Percentage); }
  int TimeInSeconds() const { return GetInt(LocalNotifcationConfigJSONFields::Time); }
  /// Drawn anew at each call; empty when there are no texts.
  std::string RandomTextOption() const;
};

class LocalNotifcationConfig : public Catalogue<LocalNotifcationConfig, LocalNotifcationConfigItem,
                                                LocalNotifcationConfigJSONFields::JSONFileName,
                                                LocalNotifcationConfigJSONFields::LocalNotificationConfigItems> {
 public:
  static Models<LocalNotifcationConfigItem> AllConfigItems() { return All(); }
  static std::shared_ptr<LocalNotifcationConfigItem> GetConfigItemByType(std::string_view type) {
    return Find(&LocalNotifcationConfigItem::Type, type);
  }
  static std::shared_ptr<LocalNotifcationConfigItem> GetConfigItemById(int id) {
    return Find(&LocalNotifcationConfigItem::Id, id);
  }

  /// The periods that many readers share, with their defaults of one hour and four hours.
  static int EnergyRefillSeconds();
  static int MysteryBoxSeconds();
};

}  // namespace tollimo
