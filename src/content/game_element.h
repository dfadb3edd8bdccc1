#pragma once

#include "content/catalogue.h"
#include "content/item_ids.h"

namespace tollimo {

/// Only coins and ladoos are ever paid; the others are further ways to come by an element.
namespace GameElementCurrencyType {
inline constexpr char Coin[] = "coins";
inline constexpr char Ladoo[] = "ladoos";
inline constexpr char Collectible[] = "collectible";
inline constexpr char Facebook[] = "fb";
inline constexpr char CUSTOM[] = "custom";
inline constexpr char DailyItem[] = "item";
}  // namespace GameElementCurrencyType

namespace GameElementType {
inline constexpr char Ladoo[] = "ladoos";
inline constexpr char Coin[] = "coins";
inline constexpr char Outfit[] = "character";
inline constexpr char Color[] = "color";
inline constexpr char DailyUseItem[] = "item";
inline constexpr char Travel[] = "travel";
inline constexpr char Theme[] = "theme";
inline constexpr char CakeItem[] = "cakeitem";
inline constexpr char Collectible[] = "collectible";
inline constexpr char Hat[] = "hat";
inline constexpr char Bat[] = "bat";
inline constexpr char Ball[] = "ball";
inline constexpr char Note[] = "note";
inline constexpr char Taunt[] = "taunt";
inline constexpr char GameFeature[] = "gamefeature";
}  // namespace GameElementType

/// The names of the features that can be downloaded.
namespace FeatureTypes {
inline constexpr char birthday[] = "bday";
inline constexpr char diwali[] = "diwali";
inline constexpr char nursery[] = "nursery";
inline constexpr char learn[] = "learn";
inline constexpr char punchbox[] = "punchbox";
inline constexpr char travel[] = "travel";
inline constexpr char dance[] = "dance";
inline constexpr char football[] = "football";
inline constexpr char music[] = "music";
inline constexpr char rain[] = "rain";
}  // namespace FeatureTypes

namespace GameElementJSONFields {
inline constexpr char JSONFileName[] = "jsons/gameelement";
inline constexpr char RootKey[] = "gameelement";
}  // namespace GameElementJSONFields

/// One entry of an element's price list.
class GameElementCurrency : public ContentModel {
 public:
  using ContentModel::ContentModel;

  std::string Type() const { return TextAt("c"); }
  float Value() const { return GetFloat("v"); }
  /// The amount as it is shown and charged: the nearest whole number, halves to even.
  int WholeValue() const;
  std::string CollectibleTypeId() const { return TextAt("i"); }
};

class GameElementCurrencyCollection : public BaseCollection<GameElementCurrency> {
 public:
  using BaseCollection::BaseCollection;

  std::shared_ptr<GameElementCurrency> GetCurrencyByCurrencyType(std::string_view type) const;
  bool CanBePurchasedUsingCurrency(std::string_view type) const { return GetCurrencyByCurrencyType(type) != nullptr; }
  bool IsFree() const;
};

/// Anything that the game grants, sells or counts. Every other content list joins to an element by its id to learn
/// the thing's type, value and price.
class GameElement : public ContentModel {
 public:
  using ContentModel::ContentModel;

  /// A new element outside the catalogue, with one price.
  static std::shared_ptr<GameElement> GetElementBy(const std::string& id, const std::string& type, int value,
                                                   const std::string& currency, float currencyValue);

  std::string Id() const { return TextAt("_id"); }
  std::string Type() const { return TextAt("tp"); }
  std::string Description() const { return TextAt("ds"); }
  /// How much it stands for: the coins of a coin bundle, say.
  int Value() const { return GetInt("va"); }
  /// Whether buying it adds one to a count instead of owning it.
  bool IsConsumable() const { return GetBool("ic"); }

  const GameElementCurrencyCollection& Currency() const { return _currency; }
  /// The first entry, which alone prices the element; null if there is none.
  std::shared_ptr<GameElementCurrency> Price() const { return _currency.Count() > 0 ? _currency[0] : nullptr; }
  bool IsFBUnlock() const { return _currency.CanBePurchasedUsingCurrency(GameElementCurrencyType::Facebook); }
  bool IsCustomCurrency() const { return _currency.CanBePurchasedUsingCurrency(GameElementCurrencyType::CUSTOM); }

  /// 0 when no level lists it.
  int UnlockedAtLevel() const;
  /// The group of a colour; null for every other type.
  std::shared_ptr<GameElement> Parent() const;
  std::string ToString() const;

 private:
  GameElementCurrencyCollection _currency{Get<JsonArray>("co")};
};

class GameElementManager : public Catalogue<GameElementManager, GameElement, GameElementJSONFields::JSONFileName,
                                            GameElementJSONFields::RootKey> {
 public:
  static constexpr const char* FILE_NAME = GameElementJSONFields::JSONFileName;
  static constexpr const char* ROOT_FIELD_NAME = GameElementJSONFields::RootKey;

  static Models<GameElement> GameElements() { return All(); }
  static std::shared_ptr<GameElement> GetGameElementById(std::string_view id);
  /// The elements with an entry of that currency anywhere in their price list.
  static Models<GameElement> GetGameElementsByCurrencyType(std::string_view type);
  /// The elements whose first collectible price counts this collectible.
  static Models<GameElement> GetGameElementWithCollectibleCurrency(std::string_view collectibleId);
  static int GameElementTypeCount(std::string_view type);
};

/// A record of another list that shares its "id" with an element.
class ElementItem : public ContentModel {
 public:
  using ContentModel::ContentModel;

  /// Looked up at each call, because a sync replaces the elements. Null if there is none.
  std::shared_ptr<GameElement> ItemGameElement() const { return GameElementManager::GetGameElementById(Id()); }
};

}  // namespace tollimo
