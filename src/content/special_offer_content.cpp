/*
 * Grants what an offer's sets hold and finds the element at which the store should open for a set.
 * A set passes the grant on to its items; each item is first recorded as owned, and an outfit or
 * theme then also becomes the player's current one.
 */
#include "content/special_offer_content.h"

#include "content/content_hooks.h"
#include "content/outfit.h"
#include "profile/player_profile.h"

namespace tollimo {

namespace {

bool IsSoldInWardrobe(std::string_view type) {
  return type == GameElementType::Outfit || type == GameElementType::Theme;
}

}  // namespace

void SpecialOfferContentItem::AddToPlayerInventory() const {
  PlayerProfile::AddFeatureToInventory(Id());
  if (Type() == GameElementType::Outfit) {
    PlayerProfile::SetCurrentOutfitId(Id());
    // The profile keeps the id even if the wardrobe has no such outfit; the hook is then not
    // called.
    if (const auto outfit = WardRobeManager::GetOutfitById(Id())) ContentHooks::SetOutfit(outfit->WardRobeOutfit());
  } else if (Type() == GameElementType::Theme) {
    PlayerProfile::SetCurrentThemeId(Id());
    ContentHooks::LoadNewTheme();
  }
}

// Goes by the set's own type, while GameElementToOpenStoreAt goes by the types of its items.
bool SpecialOfferContent::IsOutfitOrTheme() const { return IsSoldInWardrobe(Type()); }

std::shared_ptr<GameElement> SpecialOfferContent::GameElementToOpenStoreAt() const {
  const auto item = Util::FirstOrDefault(_items, [](const auto& each) { return IsSoldInWardrobe(each->Type()); });
  return GameElementManager::GetGameElementById(item ? item->Id() : DailyItemTypes::Soap);
}

bool SpecialOfferContent::ContentContainsId(const std::string& id) const {
  return FirstWith(_items, &SpecialOfferContentItem::Id, id) != nullptr;
}

void SpecialOfferContent::AddItemsToPlayerInventory() const {
  Util::ForEach(_items, &SpecialOfferContentItem::AddToPlayerInventory);
}

}  // namespace tollimo
