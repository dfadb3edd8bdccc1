#pragma once

#include "content/catalogue.h"
#include "content/item_ids.h"

namespace tollimo {

namespace ActionJSONFields {
inline constexpr char JSONFileName[] = "jsons/actions";
inline constexpr char Actions[] = "actions";
inline constexpr char Name[] = "name";
inline constexpr char MeterIncreaseTime[] = "meter_increase_t";
inline constexpr char MeterDecreaseTime[] = "meter_decrease_t";
inline constexpr char MeterDecreaseAmt[] = "meter_decrease_amt";
inline constexpr char Items[] = "items";
}  // namespace ActionJSONFields

namespace ActionJSONFields::ItemFields {
inline constexpr char ItemId[] = "ge";
inline constexpr char MeterFillAmount[] = "meter-fill";
inline constexpr char XPAddAmt[] = "xp_add";
inline constexpr char EnergyAddAmt[] = "en_add";
inline constexpr char ShowCheck[] = "shwchk";
}  // namespace ActionJSONFields::ItemFields

/// What one use of an item does for a need.
class ActionItem : public ContentModel {
 public:
  using ContentModel::ContentModel;

  std::string ItemId() const { return TextAt(ActionJSONFields::ItemFields::ItemId); }
  /// In percent of the meter.
  int MeterFillAmount() const { return GetInt(ActionJSONFields::ItemFields::MeterFillAmount); }
  int XPAddAmt() const { return GetInt(ActionJSONFields::ItemFields::XPAddAmt); }
  /// Negative for a cost.
  int EnergyAddAmt() const { return GetInt(ActionJSONFields::ItemFields::EnergyAddAmt); }
  /// A toy's limit, which the shell compares with how often it was shown.
  int ShowCheck() const { return GetInt(ActionJSONFields::ItemFields::ShowCheck); }
};

/// One of Tollimo's four needs: how its meter moves with time, and the items that serve it.
class ActionInfo : public ContentModel {
 public:
  using ContentModel::ContentModel;

  std::string Name() const { return TextAt(ActionJSONFields::Name); }
  /// Sleep only: the seconds of darkness that fill the meter from empty.
  float MeterIncreaseTime() const { return GetFloat(ActionJSONFields::MeterIncreaseTime); }
  /// Every so many seconds the meter loses MeterDecreaseAmt(): percent of its value, or for play percentage points.
  float MeterDecreaseTime() const { return GetFloat(ActionJSONFields::MeterDecreaseTime); }
  float MeterDecreaseAmt() const { return GetFloat(ActionJSONFields::MeterDecreaseAmt); }
  const BaseCollection<ActionItem>& Items() const { return _items; }
  std::shared_ptr<ActionItem> GetActionItemById(std::string_view id) const {
    return FirstWith(_items, &ActionItem::ItemId, id);
  }

 private:
  BaseCollection<ActionItem> _items{Get<JsonArray>(ActionJSONFields::Items)};
};

class ActionsManager
    : public Catalogue<ActionsManager, ActionInfo, ActionJSONFields::JSONFileName, ActionJSONFields::Actions> {
 public:
  struct ActionName {
    static constexpr char FEED[] = "feed";
    static constexpr char CLEAN[] = "clean";
    static constexpr char SLEEP[] = "sleep";
    static constexpr char PLAY[] = "play";
  };

  static Models<ActionInfo> Actions() { return All(); }
  static std::shared_ptr<ActionInfo> GetActionByName(std::string_view name) { return Find(&ActionInfo::Name, name); }
  /// Null if either the action or its item is missing.
  static std::shared_ptr<ActionItem> GetActionItem(std::string_view name, std::string_view id) {
    const auto action = GetActionByName(name);
    return action ? action->GetActionItemById(id) : nullptr;
  }
};

}  // namespace tollimo
