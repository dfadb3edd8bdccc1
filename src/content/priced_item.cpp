/*
 * Works out what an item costs and carries out its purchase. The price is looked up through the
 * item's game element at each call, and type, amount and sprite all derive from it, with a
 * fallback where there is no price. BuyAndReport puts these together with the purse functions,
 * which read and change the balances in PlayerProfile.
 */
#include "content/priced_item.h"

#include <limits>

#include "content/collectible.h"
#include "content/content_hooks.h"
#include "framework/storage/local_storage.h"
#include "profile/player_profile.h"

namespace tollimo {

bool purse::Covers(std::string_view currency, double amount) {
  if (currency == GameElementCurrencyType::Coin) return PlayerProfile::Coins() >= amount;
  if (currency == GameElementCurrencyType::Ladoo) return PlayerProfile::Ladoos() >= amount;
  return true;
}

void purse::Pay(std::string_view currency, int amount) {
  // Amounts come from documents, and the lowest int has no negative.
  const int change = -std::max(amount, -std::numeric_limits<int>::max());
  if (currency == GameElementCurrencyType::Coin) PlayerProfile::UpdateCoins(change);
  if (currency == GameElementCurrencyType::Ladoo) PlayerProfile::UpdateLadoos(change);
}

std::string purse::Icon(std::string_view currency) {
  return currency == GameElementCurrencyType::Ladoo ? "Laddoo_icon" : "Coin_icon";
}

std::shared_ptr<GameElementCurrency> PricedItem::Price() const {
  const auto element = ItemGameElement();
  return element ? element->Price() : nullptr;
}

std::string PricedItem::CurrencyTypeStr() const {
  const auto price = Price();
  return price ? price->Type() : UnpricedCurrency();
}

int PricedItem::CurrencyValue() const {
  const auto price = Price();
  return price ? price->WholeValue() : 0;
}

std::string PricedItem::CurrencyImage() const {
  const std::string currency = CurrencyTypeStr();
  if (currency == GameElementCurrencyType::Collectible) {
    // Price() is used without a null check, which relies on UnpricedCurrency never returning
    // "collectible". A collectible that is not found falls through to the coin sprite.
    if (const auto kind = CollectibleManager::GetCollectible(Price()->CollectibleTypeId())) return kind->Image();
  }
  return purse::Icon(currency);
}

bool PricedItem::IsPurchased() const { return PlayerProfile::IsPurchased(Id()); }

bool PricedItem::BuyAndReport() const {
  const std::string currency = CurrencyTypeStr();
  // A price of 3 "collectible" is checked and paid as 3 ladoos, but reported as "collectible". The
  // "coin" of an unpriced theme also takes this way, at cost 0.
  const std::string paidIn = currency == GameElementCurrencyType::Coin ? currency : GameElementCurrencyType::Ladoo;
  const int cost = CurrencyValue();
  if (!purse::Covers(paidIn, cost)) return false;

  // Lives until the return, so that payment, report and unlock all happen within one batch.
  const LocalStorage::Batch batch;
  purse::Pay(paidIn, cost);
  ContentHooks::ReportPurchase(Id(), currency, cost);
  return PlayerProfile::UnlockCharacter(Id());
}

}  // namespace tollimo
