// What the player owns, wears and has used.

#include "content/daily_item.h"
#include "content/game_element.h"
#include "content/game_theme.h"
#include "content/outfit.h"
#include "framework/messaging/message_broker.h"
#include "framework/messaging/messages.h"
#include "framework/storage/local_storage.h"
#include "framework/util/util.h"
#include "profile/player_profile.h"
#include "profile/saved_values.h"

namespace tollimo {
namespace {

constexpr saved::IdList kOwned{"unlocked_items"};
constexpr saved::IdList kNewlyUnlocked{"new_unlocks"};
// These two lists hold display names, not ids; CollectNames() fills them from the owned ids.
constexpr saved::IdList kOutfitNames{"owned_avatars"};
constexpr saved::IdList kThemeNames{"owned_themes"};

/// The food and bath items, which alone among the daily items are counted.
constexpr std::string_view kConsumables[] = {
    DailyItemTypes::Milk,    DailyItemTypes::Biscuit,   DailyItemTypes::Sandwich,   DailyItemTypes::Donut,
    DailyItemTypes::Cake,    DailyItemTypes::Chocolate, DailyItemTypes::Toothpaste, DailyItemTypes::Soap,
    DailyItemTypes::Shampoo, DailyItemTypes::Dolly,     DailyItemTypes::Chocobar,   DailyItemTypes::Cone};

/// Each collectible's id, and the key of its total.
constexpr std::pair<std::string_view, std::string_view> kCollectibles[] = {
    {CollectibleTypes::SantaHat, "hat"}, {CollectibleTypes::CricketBat, "bat"}, {CollectibleTypes::Star, "star"}};

// An item's count lies under its bare id and its uses under this key, so "X" has "X" and "X_USED".
// Item ids thus share one key space with the rest of the save and must not equal another key in
// it.
std::string UseCountKey(const std::string& id) { return id + "_USED"; }

/// Adds to `names` the name of every owned entry whose id holds `family`.
template <class Lookup>
std::vector<std::string> CollectNames(const saved::IdList& names, std::string_view family, Lookup findEntry) {
  // The getters built on this also write: names not yet stored are added to the list, and the
  // batch gathers those additions. The result is the whole stored list, so a name stays in it even
  // if the catalogue later drops its entry.
  const LocalStorage::Batch batch;
  for (const std::string& id : kOwned.Items()) {
    if (id.find(family) == std::string::npos) continue;
    // An owned id that the catalogue does not know adds no name.
    if (const auto entry = findEntry(id)) names.Add(entry->Name());
  }
  return names.Items();
}

}  // namespace

bool PlayerProfile::IsPurchased(const std::string& id) { return kOwned.Contains(id); }

bool PlayerProfile::AddToUnlockedItems(const std::string& id) {
  kOwned.Add(id);
  // The check follows every addition, even of an id that is already owned. The stored flag limits
  // the message to once per save, and it is set before publishing so that a subscriber that
  // unlocks something in turn does not set off a second message.
  if (!GotEverything() && GotAllOutfits()) {
    Util::Log("Got everything");
    SetGotEverything(true);
    MessageBroker::Publish(Messages::GotEverything);
  }
  return true;
}

bool PlayerProfile::UnlockCharacter(const std::string& id) { return AddToUnlockedItems(id); }

bool PlayerProfile::AddFeatureToInventory(const std::string& id) { return AddToUnlockedItems(id); }

std::vector<std::string> PlayerProfile::UnlockedItems() { return kOwned.Items(); }

int PlayerProfile::UnlockedItemCount(const std::string& type) {
  return Util::Count(kOwned.Items(), [&type](const std::string& id) {
    // The list stores bare ids, so the type has to come from the catalogue; an id without an entry
    // counts for no type.
    const auto element = GameElementManager::GetGameElementById(id);
    return element && element->Type() == type;
  });
}

int PlayerProfile::TotalOutfitssOwned() { return UnlockedItemCount(GameElementType::Outfit); }

std::vector<std::string> PlayerProfile::CharactersOwned() {
  // Only ids holding "IGC", such as the starting "IGC-001", reach the outfit lookup.
  return CollectNames(kOutfitNames, "IGC", WardRobeManager::GetOutfitById);
}

std::vector<std::string> PlayerProfile::ThemesOwned() {
  return CollectNames(kThemeNames, "IET-0", GameThemeManager::GetGameTheme);
}

bool PlayerProfile::UpdatePlayerDetails(const std::shared_ptr<GameElement>& element, int value) {
  if (!element) return false;
  const std::string type = element->Type();
  const std::string id = element->Id();
  // These three types are owned or not owned, so `value` plays no part for them; for coins and
  // ladoos it is the amount.
  if (type == GameElementType::Outfit || type == GameElementType::GameFeature || type == GameElementType::Theme) {
    AddToUnlockedItems(id);
  } else if (type == GameElementType::Coin) {
    UpdateCoins(value);
  } else if (type == GameElementType::Ladoo) {
    UpdateLadoos(value);
  } else if (const auto item = type == GameElementType::DailyUseItem ? DailyItemManager::GetDailyItem(id) : nullptr) {
    // A toy is owned rather than counted, so `value` is ignored here as well.
    if (item->ItemType() == ItemTypes::Toy) return AddToUnlockedItems(id);
    UpdateDailyItem(item, value);
  } else {
    // Besides other types, this catches a daily-use item whose lookup gave null, since the
    // condition above tests the result of the lookup.
    return false;
  }
  return true;
}

std::shared_ptr<Outfit> PlayerProfile::CurrentOutfit() { return WardRobeManager::GetOutfitById(CurrentOutfitId()); }

std::shared_ptr<Outfit> PlayerProfile::CurrentPlayerOutfit() { return CurrentOutfit(); }

engine::Handle<WardRobeOutfit> PlayerProfile::CurrentWardRobeOutfit() {
  const auto outfit = CurrentOutfit();
  return outfit ? outfit->WardRobeOutfit() : nullptr;
}

std::shared_ptr<GameTheme> PlayerProfile::CurrentTheme() { return GameThemeManager::GetGameTheme(CurrentThemeId()); }

bool PlayerProfile::IsNewlyUnlocked(const std::string& id) { return kNewlyUnlocked.Contains(id); }

bool PlayerProfile::AddToNewlyUnlockedItem(const std::string& id) {
  kNewlyUnlocked.Add(id);
  return true;
}

void PlayerProfile::RemoveNewlyUnlockedItem(const std::string& id) { kNewlyUnlocked.Remove(id); }

void PlayerProfile::ClearNewlyUnlockedItem() { saved::Write(kNewlyUnlocked.key, std::string()); }

int PlayerProfile::GetItemCount(const std::string& id) { return saved::Read<int>(id); }

void PlayerProfile::SetItemCount(const std::string& id, int value) { saved::Write(id, value); }

void PlayerProfile::UpdateItemCount(const std::string& id, int value) {
  // Only the count before the change is tested, not the result: 1 changed by -3 becomes -2, and a
  // further -1 then does nothing. A change of 0 writes nothing.
  if (value > 0 || (value < 0 && GetItemCount(id) > 0)) saved::Add(id, value);
}

int PlayerProfile::GetItemUseCount(const std::string& id) { return saved::Read<int>(UseCountKey(id)); }

void PlayerProfile::SetItemUseCount(const std::string& id, int value) { saved::Write(UseCountKey(id), value); }

void PlayerProfile::UpdateItemUseCount(const std::string& id, int value) { saved::Add(UseCountKey(id), value); }

void PlayerProfile::UpdateDailyItem(const std::shared_ptr<DailyItem>& item, int numToModify) {
  // Lets the overload that takes an id pass on its lookup result unchecked; an unknown id does
  // nothing.
  if (!item) return;
  const std::string id = item->Id();
  // Items outside the table have no count to change, yet a positive change to one is still
  // published below.
  if (Util::Contains(kConsumables, id)) {
    const LocalStorage::Batch batch;
    saved::Add(id, numToModify);
    // A change of -2 takes 2 from the count and adds 2 to the uses, both in one batch. That batch
    // is closed before any message is published.
    if (numToModify < 0) saved::Add(UseCountKey(id), -std::int64_t{numToModify});
  }
  if (numToModify > 0) {
    MessageBroker::Publish(Messages::AppDailyUseItemRefresh, JsonObject{{"amount", numToModify}, {"itemId", id}});
  }
}

void PlayerProfile::UpdateDailyItem(const std::string& itemId, int numToModify) {
  UpdateDailyItem(DailyItemManager::GetDailyItem(itemId), numToModify);
}

void PlayerProfile::UpdateCollectible(const std::string& collectibleId, int numToModify) {
  // An unknown collectible gives a default row, whose empty id ends the method. On a match, both
  // views point into the constant table and not into the argument.
  const auto [id, key] =
      Util::FirstOrDefault(kCollectibles, [&](const auto& row) { return row.first == collectibleId; });
  if (id.empty()) return;
  const LocalStorage::Batch batch;
  const auto total = static_cast<float>(saved::Add(key, numToModify));
  // Elements are not paid for: the total stays as it is, so the same stars count towards each of
  // them. Going from 4 stars to 6 unlocks elements priced at 5 and 6, while one at 7 waits. Those
  // owned already are met again on every call, and adding them once more leaves the list
  // unchanged.
  for (const auto& element : GameElementManager::GetGameElementsByCurrencyType(GameElementCurrencyType::Collectible)) {
    const auto price = element->Price();
    if (price->CollectibleTypeId() == id && total >= price->Value()) {
      AddToUnlockedItems(element->Id());
    }
  }
}

}  // namespace tollimo
