/*
 * Finds outfits and tells which of them the player owns, wears or can get as a gift. The catalogue
 * holds avatars, and each avatar builds its sorted outfits at the first request and keeps them.
 * AllOutfits joins those lists anew at each call, and the lookups and filters by id, name or
 * ownership start from it. What is owned and worn comes from PlayerProfile.
 */
#include "content/outfit.h"

#include "content/content_hooks.h"
#include "profile/player_profile.h"
#include "profile/profile_hooks.h"

namespace tollimo {

bool Outfit::CanFBUnlock() const {
  const auto element = ItemGameElement();
  return element && element->IsFBUnlock();
}

bool Outfit::IsSelected() const {
  const auto worn = WardRobeManager::GetOutfitById(PlayerProfile::CurrentOutfitId());
  // Goes by name, so an outfit with another id but the same name as the worn one counts as
  // selected too.
  return worn && worn->Name() == Name();
}

engine::Handle<WardRobeOutfit> Outfit::WardRobeOutfit() const {
  if (!_WardRobeOutfit) _WardRobeOutfit = WardRobeManager::GetWardRobeOutfitForOutfit(*this);
  return _WardRobeOutfit;
}

void Outfit::UnlockAsGift() const {
  // Nothing is charged. The unlock is saved before the update goes out, and the callback ignores
  // the result.
  PlayerProfile::UnlockCharacter(Id());
  PlayerProfile::Save();
  ProfileHooks::PlayerUpdate([](bool) {});
}

const BaseCollectionSorted<Outfit>& Avatar::Outfits() {
  if (!_outfits) {
    // The outfits get only a weak pointer to the avatar that owns them, so the two do not keep
    // each other alive. weak_from_this gives a usable pointer only if a shared_ptr already owns
    // the avatar.
    _outfits.emplace(Get<JsonArray>(AvatarJSONFields::Outfit), ChildOf<Outfit>(weak_from_this()),
                     Util::GetComparisonAscending(&Outfit::Sequence));
  }
  return *_outfits;
}

Models<Outfit> WardRobeManager::AllOutfits() {
  Models<Outfit> outfits = Util::SelectMany(All(), &Avatar::Outfits);
  // Each avatar's list is sorted by itself, but joining 1, 4 and 2, 3 gives 1, 4, 2, 3, so the
  // whole needs its own sort.
  Util::Sort(outfits, Util::GetComparisonAscending(&Outfit::Sequence));
  return outfits;
}

std::shared_ptr<Outfit> WardRobeManager::GetOutfitById(std::string_view id) {
  return FirstWith(AllOutfits(), &Outfit::Id, id);
}

std::shared_ptr<Outfit> WardRobeManager::GetOutfitByName(std::string_view characterName) {
  return FirstWith(AllOutfits(), &Outfit::Name, characterName);
}

Models<Outfit> WardRobeManager::PurchasedOutfits() { return Util::FilterList(AllOutfits(), &Outfit::IsPurchased); }

Models<Outfit> WardRobeManager::OutfitsUnlockedWithFB() {
  return Util::FilterList(AllOutfits(),
                          [](const auto& outfit) { return outfit->CanFBUnlock() && !outfit->IsPurchased(); });
}

std::shared_ptr<Outfit> WardRobeManager::OutfitUnlockableWithFB() {
  const auto gifts = OutfitsUnlockedWithFB();
  return gifts.empty() ? nullptr : gifts.front();
}

engine::Handle<WardRobeOutfit> WardRobeManager::GetWardRobeOutfitForOutfit(const Outfit& outfit) {
  return ContentHooks::GetOutfitForSuffix(outfit.ShortName());
}

std::optional<std::string> WardRobeManager::GetUnPurchasedOutfit(const std::vector<std::string>& outfitIdList) {
  for (const std::string& id : outfitIdList) {
    const auto outfit = GetOutfitById(id);
    if (outfit && !outfit->IsPurchased() && id != PlayerProfile::CurrentOutfitId()) return id;
  }
  return std::nullopt;
}

std::shared_ptr<Outfit> WardRobeManager::GetUnPurchasedOutfit() {
  return Util::FirstOrDefault(Util::Shuffle(AllOutfits()), std::not_fn(&Outfit::IsPurchased));
}

}  // namespace tollimo
