/*
 * Answers questions about a daily item by joining its content record to the player's profile, the
 * action rules and its game element. The manager's lists start from a filter on the item type and
 * may then be narrowed or sorted. Nothing is cached here, so a list made earlier does not follow
 * later changes in the profile.
 */
#include "content/daily_item.h"

#include "content/rules/actions.h"
#include "framework/messaging/event_subscribe_messages.h"
#include "profile/player_profile.h"

namespace tollimo {

namespace {

/// During the tutorial each of these types offers only the item that the tutorial points at.
constexpr std::pair<std::string_view, std::string_view> kTutorialItems[] = {
    {ItemTypes::Food, DailyItemTypes::Milk},
    {ItemTypes::Bath, DailyItemTypes::Toothpaste},
    {ItemTypes::Dance, DailyItemTypes::TollimoDance},
    {ItemTypes::Music, DailyItemTypes::MusicTollimo},
    {ItemTypes::Nursery, DailyItemTypes::NurseryTwinkle},
};

// Pairs an item id with the broker path for its use. An item that is missing here gets an empty
// path from GetUsedEventForItem().
constexpr std::pair<std::string_view, const char*> kUsedPaths[] = {
    {DailyItemTypes::Milk, EventSubscribeMessages::Milk_Used},
    {DailyItemTypes::Biscuit, EventSubscribeMessages::Biscuit_Used},
    {DailyItemTypes::Sandwich, EventSubscribeMessages::Sandwich_Used},
    {DailyItemTypes::Donut, EventSubscribeMessages::Donut_Used},
    {DailyItemTypes::Cake, EventSubscribeMessages::Cake_Used},
    {DailyItemTypes::Chocolate, EventSubscribeMessages::Chocolate_Used},
    {DailyItemTypes::Toothpaste, EventSubscribeMessages::Toothpaste_Used},
    {DailyItemTypes::Soap, EventSubscribeMessages::Soap_Used},
    {DailyItemTypes::Shampoo, EventSubscribeMessages::Shampoo_Used},
    {DailyItemTypes::Dolly, EventSubscribeMessages::Dolly_Used},
    {DailyItemTypes::Chocobar, EventSubscribeMessages::Chocobar_Used},
    {DailyItemTypes::Cone, EventSubscribeMessages::Cone_Used},
};

}  // namespace

int DailyItem::UseCount() const { return PlayerProfile::GetItemUseCount(Id()); }

int DailyItem::Energy() const {
  // The lookup needs both the action name and the id; without a match the item neither costs nor
  // gives energy.
  const auto item = ActionsManager::GetActionItem(Action(), Id());
  return item ? item->EnergyAddAmt() : 0;
}

// Outside the tutorial everything is open. During it, a dance is open only if its id is
// TollimoDance, while an item of a type that the table lacks, such as a toy, stays open.
bool DailyItem::IsUnlocked() const {
  if (!PlayerProfile::ShouldShowTutorial()) return true;
  const std::string id = Id();
  // These two are open whatever their item type says.
  if (id == DailyItemTypes::Milk || id == DailyItemTypes::Toothpaste) return true;
  for (const auto& [type, openId] : kTutorialItems) {
    // The first row of the same type decides, so a type needs just one row.
    if (ItemType() == type) return id == openId;
  }
  return true;
}

bool DailyItem::IsNewlyUnlocked() const { return PlayerProfile::IsNewlyUnlocked(Id()); }

int DailyItem::UnlockLevel() const {
  const auto element = ItemGameElement();
  // An item without a game element counts as level 0.
  return element ? element->UnlockedAtLevel() : 0;
}

std::shared_ptr<DailyItem> DailyItemManager::GetDailyItem(std::string_view id) { return Find(&DailyItem::Id, id); }

Models<DailyItem> DailyItemManager::OfType(std::string_view type) { return Where(&DailyItem::ItemType, type); }

Models<DailyItem> DailyItemManager::Unlocked(std::string_view type) {
  return Util::FilterList(OfType(type), &DailyItem::IsUnlocked);
}

Models<DailyItem> DailyItemManager::Purchased(std::string_view type) {
  return Util::FilterList(OfType(type), &DailyItem::IsPurchased);
}

Models<DailyItem> DailyItemManager::ByUse(std::string_view type) {
  Models<DailyItem> items = OfType(type);
  // This reorders the list that was just filtered, so the catalogue keeps its own order.
  Util::Sort(items, Util::GetComparisonAscending(&DailyItem::UseCount));
  return items;
}

std::string DailyItemManager::GetUsedEventForItem(const std::shared_ptr<DailyItem>& item) {
  for (const auto& [id, path] : kUsedPaths) {
    // A null item matches no row and so ends with the empty path.
    if (item && item->Id() == id) return path;
  }
  return "";
}

}  // namespace tollimo
