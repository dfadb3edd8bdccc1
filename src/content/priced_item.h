#pragma once

#include "content/game_element.h"

namespace tollimo {

/// The player's coins and ladoos, by currency type. Any other currency costs nothing.
namespace purse {
bool Covers(std::string_view currency, double amount);
void Pay(std::string_view currency, int amount);
/// The sprite that stands beside a price.
std::string Icon(std::string_view currency);
}  // namespace purse

/// What daily items, outfits, themes and travel locations share: a price, which is the first entry of their element's
/// price list. Without an element or a price the item costs 0.
class PricedItem : public ElementItem {
 public:
  using ElementItem::ElementItem;

  std::string CurrencyTypeStr() const;
  int CurrencyValue() const;
  /// The sprite of the currency, or of the collectible that the price counts.
  std::string CurrencyImage() const;
  bool CanPurchase() const { return purse::Covers(CurrencyTypeStr(), CurrencyValue()); }
  bool IsPurchased() const;

 protected:
  /// The currency that an unpriced theme or location gives the backend. It is not the "coins" of a real price.
  static constexpr char kNoCurrency[] = "coin";

  virtual std::string UnpricedCurrency() const { return GameElementCurrencyType::Coin; }
  /// Pays, tells the backend and owns the item. Here, unlike in the store, whatever is not coins is paid in ladoos.
  bool BuyAndReport() const;

 private:
  std::shared_ptr<GameElementCurrency> Price() const;
};

}  // namespace tollimo
