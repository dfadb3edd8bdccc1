#include "content/store.h"

#include "content/daily_item.h"
#include "content/game_theme.h"
#include "framework/storage/local_storage.h"
#include "profile/player_profile.h"

namespace tollimo {

namespace {

bool TakePrice(const PricedItem* item) {
  if (!item || !item->CanPurchase()) return false;
  purse::Pay(item->CurrencyTypeStr(), item->CurrencyValue());
  return true;
}

}  // namespace

bool Store::PurchaseDailyItem(const std::shared_ptr<DailyItem>& item) {
  const auto element = item ? item->ItemGameElement() : nullptr;
  const LocalStorage::Batch batch;
  if (!element || !TakePrice(item.get())) return false;
  if (element->IsConsumable()) {
    PlayerProfile::UpdateDailyItem(item, 1);
  } else {
    PlayerProfile::AddFeatureToInventory(item->Id());
  }
  return true;
}

bool Store::PurchasePower(const std::shared_ptr<DailyItem>& item) { return TakePrice(item.get()); }

bool Store::PurchaseTheme(const std::shared_ptr<GameTheme>& theme) {
  const LocalStorage::Batch batch;
  return TakePrice(theme.get()) && PlayerProfile::AddFeatureToInventory(theme->Id());
}

}  // namespace tollimo
