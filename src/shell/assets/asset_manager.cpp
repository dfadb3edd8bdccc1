/*
 * Answers lookups of themes, backgrounds, outfits and box skins by searching the registry's lists
 * from the front. The pointers to themes and backgrounds lead straight into those vectors, so a
 * caller can change the entry, but must not keep the pointer across a change to the list, which
 * may move its elements. Room lookups fall back from the player's theme to the default one.
 * ShowFrom reaches the registry through the static instance, which is set in OnCreate.
 */
#include "shell/assets/asset_manager.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "character/wardrobe_outfit.h"
#include "content/game_theme.h"
#include "engine/render/sprite.h"
#include "framework/util/util.h"
#include "profile/player_profile.h"

namespace tollimo {
namespace {

// The key goes through std::invoke, so it can be a pointer to a member, such as &Theme::ThemeId,
// or a lambda for lists of handles. A const list yields a pointer to const.
template <class List, class Value, class Key>
auto* FirstIn(List& list, const Value& value, Key key) {
  const auto found =
      std::find_if(list.begin(), list.end(), [&](const auto& each) { return std::invoke(key, each) == value; });
  return found != list.end() ? &*found : nullptr;
}

BackgroundImage* MainBackground(Theme* theme) {
  return theme && !theme->ThemeBackground.empty() ? &theme->ThemeBackground.front() : nullptr;
}

BackgroundImage* RoomBackground(Theme* theme, RoomNames room) {
  return theme ? FirstIn(theme->ThemeBackground, room, &BackgroundImage::Name) : nullptr;
}

}  // namespace

void AssetManager::OnCreate() {
  // The first registry keeps the place; a later one neither replaces it nor becomes persistent.
  if (instance) return;
  instance = this;
  object().persistent = true;
}

void AssetManager::OnStart() { ShouldCache = !Util::IsLowEndDevice(); }

Theme* AssetManager::GetTheme(const std::string& themeId) { return FirstIn(AllTheme, themeId, &Theme::ThemeId); }

BackgroundImage* AssetManager::GetBackgroundForRoom(RoomNames room) {
  return GetBackgroundForRoomAndTheme(room, PlayerProfile::CurrentTheme());
}

BackgroundImage* AssetManager::GetBackgroundForRoomAndTheme(RoomNames room, const std::shared_ptr<GameTheme>& theme) {
  Theme* own = theme ? GetTheme(theme->Id()) : nullptr;
  BackgroundImage* background = RoomBackground(own, room);
  // This must come before the default theme is asked. That theme has a wardrobe of its own, which
  // would otherwise win over the main background of the player's theme.
  if (!background && room == RoomNames::Wardrobe) background = MainBackground(own);
  if (!background) background = RoomBackground(DefaultTheme(), room);
  // Worked out anew at each lookup, since BackgroundTexture may have been filled since the last
  // one. While it is empty, the default theme's main background is shown.
  if (background) background->BackgroundMaterial = PictureOf(background);
  return background;
}

BackgroundImage* AssetManager::GetBackgroundForTheme(const std::string& themeId) {
  return MainBackground(GetTheme(themeId));
}

BackgroundImage* AssetManager::GetBackgroundForLocation(const std::string& locationName) {
  return FirstIn(TravelLocations, locationName, &BackgroundImage::LocationName);
}

std::string AssetManager::PictureOf(const BackgroundImage* background) {
  if (!background || background->BackgroundTexture.empty()) background = MainBackground(DefaultTheme());
  return background ? background->BackgroundTexture : "";
}

engine::Handle<WardRobeOutfit> AssetManager::GetOutfitForSuffix(const std::string& suffix) const {
  const auto* found =
      FirstIn(AllWardRobeOutfits, "Outfit_" + suffix, [](const auto& each) { return each->object().name; });
  return found ? *found : nullptr;
}

engine::Handle<WardRobeOutfit> AssetManager::GetOutfit(int wardRobeId) const {
  const auto* found = FirstIn(AllWardRobeOutfits, wardRobeId, [](const auto& each) { return each->wardRobeId; });
  return found ? *found : nullptr;
}

std::string AssetManager::GetBoxMaterialForSpinType(const std::string& spinType) const {
  const auto* skin = FirstIn(AllMysteryBoxSkins, spinType, &MysteryBoxSkin::ConfigType);
  return skin ? skin->BoxMaterial : "MysteryBox";
}

std::string AssetManager::GetRandomLocation() {
  static constexpr const char* kLocations[] = {"Egypt", "France", "Italy"};
  // The old index is used and the next one stored, so the places come in a fixed turn: Egypt,
  // France, Italy, then Egypt again.
  return kLocations[std::exchange(locationIndex, (locationIndex + 1) % std::ssize(kLocations))];
}

engine::Atlas AssetManager::*AtlasFor(RewardAtlas atlas) {
  switch (atlas) {
    case RewardAtlas::Item:
      return &AssetManager::ItemAtlas;
    case RewardAtlas::Character:
      return &AssetManager::CharacterAtlas;
    default:
      return &AssetManager::CommonAtlas;
  }
}

void ShowFrom(engine::Atlas AssetManager::*atlas, engine::Sprite& sprite, const std::string& picture) {
  // Without the registry, as in a test of one screen, the picture is still found by its name.
  if (!AssetManager::instance) return sprite.SetPicture(picture);
  // The atlas is a pointer to a member, so a caller can name one before any registry exists; it is
  // bound to the instance only here.
  sprite.SetPicture((*AssetManager::instance).*atlas, picture);
}

}  // namespace tollimo
