#pragma once

#include "content/catalogue.h"

namespace tollimo {

namespace ActionMeterStatusJSONFields {
inline constexpr char JSONFileName[] = "jsons/ActionMeterStatus";
inline constexpr char ActionMeterStatus[] = "ActionMeterStatus";
inline constexpr char MeterStatusFrom[] = "f";
inline constexpr char MeterStatusTo[] = "t";
inline constexpr char XPPercentage[] = "xp_percentage";
}  // namespace ActionMeterStatusJSONFields

/// A band of meter values, both ends included, and the share of experience that care earns within it.
class ActionMeterStatus : public ContentModel {
 public:
  using ContentModel::ContentModel;

  int MeterStatusFrom() const { return GetInt(ActionMeterStatusJSONFields::MeterStatusFrom); }
  int MeterStatusTo() const { return GetInt(ActionMeterStatusJSONFields::MeterStatusTo); }
  float XPPercentage() const { return GetFloat(ActionMeterStatusJSONFields::XPPercentage); }
};

class ActionMeterStatusManager
    : public Catalogue<ActionMeterStatusManager, ActionMeterStatus, ActionMeterStatusJSONFields::JSONFileName,
                       ActionMeterStatusJSONFields::ActionMeterStatus> {
 public:
  static Models<ActionMeterStatus> ActionMeterStatuses() { return All(); }

  /// 0 when no band holds the value.
  static float GetXPPercentageForMeterStatus(int meterStatus) {
    for (const auto& band : All()) {
      if (band->MeterStatusFrom() <= meterStatus && meterStatus <= band->MeterStatusTo()) return band->XPPercentage();
    }
    return 0;
  }
};

}  // namespace tollimo
