#pragma once

#include "content/priced_item.h"
#include "engine/scene/handle.h"

namespace tollimo {

class Avatar;
class WardRobeOutfit;

namespace AvatarJSONFields {
inline constexpr char JSONFileName[] = "jsons/Avatars";
inline constexpr char RootKey[] = "Avatar";
inline constexpr char Id[] = "id";
inline constexpr char Outfit[] = "Outfit";
}  // namespace AvatarJSONFields

namespace AvatarJSONFields::OutfitFields {
inline constexpr char Sequence[] = "ord";
inline constexpr char ge[] = "id";
inline constexpr char Name[] = "nm";
inline constexpr char ShortName[] = "sn";
inline constexpr char Image[] = "img";
inline constexpr char Quote[] = "qt";
inline constexpr char Message[] = "msg";
inline constexpr char Description[] = "ds";
inline constexpr char IsDress[] = "idr";
}  // namespace AvatarJSONFields::OutfitFields

/// Something for Tollimo to wear, as the wardrobe lists and sells it. Its look is a WardRobeOutfit in the scene.
class Outfit : public PricedItem {
 public:
  Outfit(std::weak_ptr<Avatar> avatar, JsonObject record) : PricedItem(std::move(record)), parent(std::move(avatar)) {}

  std::weak_ptr<Avatar> parent;

  int Sequence() const { return GetInt(AvatarJSONFields::OutfitFields::Sequence); }
  std::string Name() const { return TextAt(AvatarJSONFields::OutfitFields::Name); }
  std::string ShortName() const { return TextAt(AvatarJSONFields::OutfitFields::ShortName); }
  std::string Image() const { return TextAt(AvatarJSONFields::OutfitFields::Image); }
  std::string Quote() const { return TextAt(AvatarJSONFields::OutfitFields::Quote); }
  std::string Message() const { return TextAt(AvatarJSONFields::OutfitFields::Message); }
  std::string Description() const { return TextAt(AvatarJSONFields::OutfitFields::Description); }
  bool IsDress() const { return GetBool(AvatarJSONFields::OutfitFields::IsDress); }

  bool NeedsCollectibles() const { return CurrencyTypeStr() == GameElementCurrencyType::Collectible; }
  /// Whether it is a gift for connecting Facebook.
  bool CanFBUnlock() const;
  bool IsSelected() const;
  /// Fetched once, and again after its scene has gone.
  engine::Handle<tollimo::WardRobeOutfit> WardRobeOutfit() const;

  /// False, with nothing changed, when the player has too little.
  bool PurchaseOutfitWithInGameCurrency() const { return BuyAndReport(); }
  void UnlockAsGift() const;

 private:
  mutable engine::Handle<tollimo::WardRobeOutfit> _WardRobeOutfit;
};

class Avatar : public ContentModel, public std::enable_shared_from_this<Avatar> {
 public:
  using ContentModel::ContentModel;

  int Id() const { return GetInt(AvatarJSONFields::Id); }
  const BaseCollectionSorted<Outfit>& Outfits();

 private:
  std::optional<BaseCollectionSorted<Outfit>> _outfits;
};

class WardRobeManager
    : public Catalogue<WardRobeManager, Avatar, AvatarJSONFields::JSONFileName, AvatarJSONFields::RootKey> {
 public:
  static Models<Avatar> AllAvatars() { return All(); }
  /// The outfits of every avatar, in "ord" order.
  static Models<Outfit> AllOutfits();
  static std::shared_ptr<Outfit> GetOutfitById(std::string_view id);
  static std::shared_ptr<Outfit> GetOutfitByName(std::string_view characterName);
  static Models<Outfit> PurchasedOutfits();
  /// The Facebook gifts that the player has yet to get, and the first of them.
  static Models<Outfit> OutfitsUnlockedWithFB();
  static std::shared_ptr<Outfit> OutfitUnlockableWithFB();
  static engine::Handle<WardRobeOutfit> GetWardRobeOutfitForOutfit(const Outfit& outfit);

  /// The first of these ids whose outfit is neither owned nor worn.
  static std::optional<std::string> GetUnPurchasedOutfit(const std::vector<std::string>& outfitIdList);
  /// Any outfit that is not owned, at random.
  static std::shared_ptr<Outfit> GetUnPurchasedOutfit();
};

}  // namespace tollimo
