/*
 * Answers price and lookup questions about elements. An element builds its price list from the
 * "co" array of its record, and the collection searches that list by currency type. The manager's
 * currency filters go through the whole catalogue and put the question to each element's list.
 * Parent goes the other way, from an element back to the manager, to find its group.
 */
#include "content/game_element.h"

#include "content/rules/player_levels.h"
#include "framework/util/text.h"

namespace tollimo {

int GameElementCurrency::WholeValue() const { return Util::RoundToInt(Value()); }

std::shared_ptr<GameElementCurrency> GameElementCurrencyCollection::GetCurrencyByCurrencyType(
    std::string_view type) const {
  return FirstWith(*this, &GameElementCurrency::Type, type);
}

bool GameElementCurrencyCollection::IsFree() const {
  // A list with no entries is free, and one positive entry is enough to make it not free. The test
  // is on the unrounded value: 0.4 is not free, although WholeValue gives 0 for it.
  return !Util::Any(*this, [](const auto& price) { return price->Value() > 0; });
}

std::shared_ptr<GameElement> GameElement::GetElementBy(const std::string& id, const std::string& type, int value,
                                                       const std::string& currency, float currencyValue) {
  // The keys are the ones that the getters read, so the new element finds its price through "co"
  // just as a catalogue element does.
  const JsonObject price{{"c", currency}, {"v", currencyValue}};
  return MakeModel<GameElement>({{"_id", id}, {"tp", type}, {"ds", ""}, {"va", value}, {"co", JsonArray::Of({price})}});
}

int GameElement::UnlockedAtLevel() const { return PlayerLevelManager::GetUnlockLevelForGameElementId(Id()); }

std::shared_ptr<GameElement> GameElement::Parent() const {
  const std::string id = Id();
  // The size test keeps substr(4, 3) within the id. A colour whose id has "012" after the dash
  // belongs to the group "IGR-012".
  if (Type() != GameElementType::Color || id.size() < 7) return nullptr;
  return GameElementManager::GetGameElementById("IGR-" + id.substr(4, 3));
}

std::string GameElement::ToString() const {
  return Util::Format("[GameElement: Id={0}, Type={1}, Description={2}, Value={3}]", Id(), Type(), Description(),
                      Value());
}

std::shared_ptr<GameElement> GameElementManager::GetGameElementById(std::string_view id) {
  return Find(&GameElement::Id, id);
}

Models<GameElement> GameElementManager::GetGameElementsByCurrencyType(std::string_view type) {
  return Util::FilterList(
      All(), [type](const auto& element) { return element->Currency().CanBePurchasedUsingCurrency(type); });
}

Models<GameElement> GameElementManager::GetGameElementWithCollectibleCurrency(std::string_view collectibleId) {
  return Util::FilterList(All(), [collectibleId](const auto& element) {
    const auto price = element->Currency().GetCurrencyByCurrencyType(GameElementCurrencyType::Collectible);
    return price && price->CollectibleTypeId() == collectibleId;
  });
}

int GameElementManager::GameElementTypeCount(std::string_view type) {
  return static_cast<int>(Where(&GameElement::Type, type).size());
}

}  // namespace tollimo
