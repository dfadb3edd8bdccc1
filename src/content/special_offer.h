#pragma once

#include "content/purchase_status.h"
#include "content/special_offer_content.h"

namespace tollimo {

class IScript;

namespace SpecialOfferJSONFields {
inline constexpr char JSONFileName[] = "jsons/offer";
inline constexpr char RootKey[] = "offer";
}  // namespace SpecialOfferJSONFields

/// A bundle sold for a limited time. It carries a Lua script that decides whether it is on offer now, and which
/// reads this record through the global "offer".
class SpecialOfferItem : public ContentModel {
 public:
  using ContentModel::ContentModel;
  using PurchaseCallback = std::function<void(PurchaseStatus, const std::string& message)>;

  std::string Id() const { return TextAt("_id"); }
  std::string Title() const { return TextAt("ti"); }
  std::string ScriptCode() const { return TextAt("code"); }
  float Cost() const { return GetFloat("co"); }
  std::string CurrencyCode() const { return TextAt("cu"); }
  std::string ComposableOfferTemplate() const { return TextAt("tmpl"); }
  const BaseCollection<SpecialOfferContent>& Contents() const { return _contents; }
  /// Never null: without its record every field reads as empty.
  std::shared_ptr<tollimo::ComposableOfferFields> ComposableOfferFields() const { return _fields; }

  // Read only by scripts. A missing text is nil to them, since Lua takes the empty text for true.
  std::optional<std::string> Type() const { return GetString("tp"); }
  bool IsActive() const { return GetBool("ia"); }
  std::optional<std::string> Description() const { return GetString("dc"); }
  float Priority() const { return GetFloat("pr"); }
  bool IsConsumable() const { return GetBool("ic"); }
  std::int64_t StartTimeStamp() const { return GetLong("st"); }
  std::int64_t EndTimeStamp() const { return GetLong("et"); }
  int Quantity() const { return GetInt("qa"); }
  std::optional<std::string> DefaultImageURL() const { return GetString("im"); }
  std::optional<std::string> DefaultImageURLSHA1Hash() const { return GetString("sh"); }
  std::vector<std::string> PlayerIdsForOffer() const { return GetStringList("pl"); }
  std::vector<std::string> DeviceTypesForOffer() const { return GetStringList("dt"); }
  std::vector<std::string> UnlockedAfterOfferIds() const { return GetStringList("ua"); }
  /// An id that names no offer gives a null entry.
  Models<SpecialOfferItem> UnlockedAfterOffers() const;
  std::shared_ptr<SpecialOfferScheduleFilter> ScheduleFilter() const { return _schedule; }

  /// Made on first use and kept. Throws ScriptError if the code does not run.
  std::shared_ptr<IScript> Script();
  /// Asks the script anew. One that fails, or has no "isVisible", hides the offer.
  bool IsVisible();

  int TimeLeftInSeconds() const { return _fields->TotalValidityInSeconds(); }
  std::string CurrencyImage() const;
  /// The type of the first item of the first set.
  std::string ContentType() const;
  std::string ContentImageName() const;
  /// Null unless a set is of outfits or themes.
  std::shared_ptr<GameElement> GameElementToOpenStoreAt() const;
  bool ContentsContainItem(const std::string& id) const;

  bool CanPurchase() const;
  /// Pays the whole part of the cost and grants a set. The callback runs before this returns.
  void Purchase(const PurchaseCallback& callback = {});
  /// Owns the offer, and grants one set drawn by weight.
  void AddToPlayerInventory() const;
  /// The set for a draw from 1 to 100. A draw that passes every set takes the last.
  std::shared_ptr<SpecialOfferContent> ContentForDraw(int draw) const;

 private:
  BaseCollection<SpecialOfferContent> _contents{Get<JsonArray>("cts")};
  std::shared_ptr<SpecialOfferScheduleFilter> _schedule = GetModel<SpecialOfferScheduleFilter>("sf");
  std::shared_ptr<tollimo::ComposableOfferFields> _fields = GetModel<tollimo::ComposableOfferFields>("cf");
  std::shared_ptr<IScript> _script;
};

class SpecialOfferManager : public Catalogue<SpecialOfferManager, SpecialOfferItem,
                                             SpecialOfferJSONFields::JSONFileName, SpecialOfferJSONFields::RootKey> {
 public:
  static constexpr const char* FILE_NAME = SpecialOfferJSONFields::JSONFileName;
  static constexpr const char* ROOT_FIELD_NAME = SpecialOfferJSONFields::RootKey;

  /// Lets scripts use offers and their parts. The first offer script sees to it; later calls do nothing.
  static void RegisterScriptTypes();

  static Models<SpecialOfferItem> SpecialOfferItems() { return All(); }
  static Models<SpecialOfferItem> AllOffers() { return All(); }
  static std::shared_ptr<SpecialOfferItem> SpecialOfferItemWithId(std::string_view id) {
    return Find(&SpecialOfferItem::Id, id);
  }
  static Models<SpecialOfferItem> VisibleSpecialOfferItems();
  /// The first visible offer that the player has not seen run out, or null. It runs every offer's script.
  static std::shared_ptr<SpecialOfferItem> CurrentOffer();
  static bool CurrentOfferContainsId(const std::string& id);
};

}  // namespace tollimo
