/*
 * Looks up what a spin prize is through its element id and decides whether the player can use it
 * and how it is drawn. The record holds little more than an id and a quantity; type, value and
 * texts come from the element, pictures from the catalogue for that type. The buckets filter their
 * prizes by IsAvailable before a draw.
 */
#include "content/spin_reward_item.h"

#include "content/collectible.h"
#include "content/daily_item.h"
#include "content/outfit.h"
#include "content/rules/player_levels.h"
#include "content/spin_rewards.h"
#include "content/store.h"
#include "framework/util/text.h"
#include "profile/player_profile.h"

namespace tollimo {

namespace {

// True while at least one element priced in this collectible is not yet bought. If no element uses
// it, the answer is false.
bool IsStillWorthCollecting(const std::string& collectibleId) {
  return Util::Any(GameElementManager::GetGameElementWithCollectibleCurrency(collectibleId),
                   [](const auto& element) { return !PlayerProfile::IsPurchased(element->Id()); });
}

bool CanUseConsumable(const std::string& id) {
  const auto item = DailyItemManager::GetDailyItem(id);
  const auto level = PlayerProfile::PlayerLevel();
  // With an unlock level of 5, level 4 is refused and level 5 passes. If the item or the level is
  // missing, this check is skipped.
  if (item && level && level->Level() < item->UnlockLevel()) return false;
  const bool isHoliToy = id == DailyItemTypes::Pickari || id == DailyItemTypes::Balloon;
  return !isHoliToy || PlayerProfile::CurrentThemeId() == GameThemeType::HoliTheme;
}

}  // namespace

float SpinRewardItem::Probability() const {
  // The prize holds its bucket weakly, so the bucket may be gone; the weight is then 0.
  const auto bucket = Bucket();
  return bucket ? bucket->Probability() : 0;
}

std::shared_ptr<StoreItem> SpinRewardItem::StoreItem() const { return Store::GetStoreItemById(Id()); }

std::string SpinRewardItem::Type() const {
  const auto element = Element();
  return element ? element->Type() : "";
}

int SpinRewardItem::TotalValue() const {
  const auto element = Element();
  // Multiplied wide and then held within an int, because both numbers come from documents.
  return element ? Util::RoundToInt(static_cast<double>(Quantity()) * element->Value()) : 0;
}

bool SpinRewardItem::IsAvailable() const {
  const std::string type = Type();
  if (type == GameElementType::Collectible) return IsStillWorthCollecting(Id());
  // A daily item that is not consumable falls through to the last line, and so counts as a
  // one-time purchase.
  if (type == GameElementType::DailyUseItem && IsConsumable()) return CanUseConsumable(Id());
  return !PlayerProfile::IsPurchased(Id());
}

// A failed catalogue lookup leaves its branch without returning and reaches the coin heap at the
// end, as does a type not listed here.
SpinRewardItem::Display SpinRewardItem::Look() const {
  const std::string type = Type();
  if (type == GameElementType::Ladoo)
    return {purse::Icon(GameElementCurrencyType::Ladoo), RewardAtlas::Common, "Ladoos"};
  if (type == GameElementType::Collectible) {
    if (const auto kind = CollectibleManager::GetCollectible(Id()))
      return {kind->Image(), RewardAtlas::Common, "x " + kind->Name()};
  }
  if (type == GameElementType::DailyUseItem) {
    if (const auto item = DailyItemManager::GetDailyItem(Id()))
      return {item->Image(), RewardAtlas::Item, "x " + item->Name()};
  }
  if (type == GameElementType::Outfit) {
    if (const auto outfit = WardRobeManager::GetOutfitById(Id()))
      return {outfit->Image(), RewardAtlas::Character, outfit->Name()};
  }
  return {"Coin heap_button", RewardAtlas::Common, "Coins"};
}

std::string SpinRewardItem::Name() const {
  // Coins take the element's description even when the store has an entry for them.
  const auto entry = StoreItem();
  return entry && Type() != GameElementType::Coin ? entry->Name() : Description();
}

std::string SpinRewardItem::Description() const {
  const auto element = Element();
  return element ? element->Description() : "";
}

std::string SpinRewardItem::ToString() const {
  return Util::Format("[SpinRewardItem: Id={0}, Quantity={1}, IsConsumable={2}]", Id(), Quantity(), IsConsumable());
}

}  // namespace tollimo
