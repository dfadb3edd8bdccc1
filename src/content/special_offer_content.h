#pragma once

#include "content/game_element.h"

namespace tollimo {

/// One thing that an offer holds.
class SpecialOfferContentItem : public ContentModel {
 public:
  using ContentModel::ContentModel;

  /// The id of its element.
  std::string Id() const { return TextAt("ge"); }
  std::string Type() const { return TextAt("tp"); }
  int Quantity() const { return GetInt("qty"); }
  bool IsConsumable() const { return GetBool("ic"); }

  /// Owns it, whatever its quantity. An outfit is put on and a theme applied.
  void AddToPlayerInventory() const;
};

/// A set of things that is granted together.
class SpecialOfferContent : public ContentModel {
 public:
  using ContentModel::ContentModel;

  std::string Type() const { return TextAt("tp"); }
  int Quantity() const { return GetInt("qt"); }
  /// In percent.
  float Probability() const { return GetFloat("pr"); }
  std::vector<std::string> FilterSpecs() const { return GetStringList("fs"); }
  const BaseCollection<SpecialOfferContentItem>& ContentItems() const { return _items; }

  bool IsOutfitOrTheme() const;
  /// The element of its first outfit or theme, else the soap.
  std::shared_ptr<GameElement> GameElementToOpenStoreAt() const;
  bool ContentContainsId(const std::string& id) const;
  void AddItemsToPlayerInventory() const;

 private:
  BaseCollection<SpecialOfferContentItem> _items{Get<JsonArray>("it")};
};

/// Dates for an offer's script, which alone gives them a meaning.
class SpecialOfferScheduleFilter : public ContentModel {
 public:
  using ContentModel::ContentModel;

  JsonArray Months() const { return Get<JsonArray>("mth"); }
  JsonArray DaysOfWeek() const { return Get<JsonArray>("dow"); }
  JsonArray WeeksOfMonth() const { return Get<JsonArray>("wom"); }
  JsonArray DatesOfMonth() const { return Get<JsonArray>("dom"); }
};

/// What the offer popups show. A picture with an empty name is left out.
class ComposableOfferFields : public ContentModel {
 public:
  using ContentModel::ContentModel;

  std::string Title() const { return TextAt("ti"); }
  std::string TimeLeftTitle() const { return TextAt("tml"); }
  /// Counted from the first time that the offer is shown.
  int TotalValidityInSeconds() const { return GetInt("tm"); }
  std::string OfferLabel() const { return TextAt("lbl"); }
  std::string Item1SpriteName() const { return TextAt("it1"); }
  std::string CharacterSpriteName() const { return TextAt("ch"); }
  std::string Item2SpriteName() const { return TextAt("it2"); }
  std::string Description() const { return TextAt("desc"); }
  std::string ButtonTitle() const { return TextAt("btn"); }
  std::string BackgroundTextureName() const { return TextAt("bg"); }
  std::string OverlayTextureName() const { return TextAt("over"); }
};

}  // namespace tollimo
