/*
 * Makes the player profile available to scripts and to the framework's player hooks.
 * ConnectProfile() does all of it in one call and has to run before a script uses the profile. The
 * table of script members is partly generated from the same rows that declare and define the
 * profile's plain properties, so a new row reaches scripts by itself, while a function written out
 * by hand must be listed here. Several properties return catalogue entries, whose own script
 * classes are registered alongside.
 */
#include "profile/profile_hooks.h"

#include "content/daily_item.h"
#include "content/game_element.h"
#include "content/game_theme.h"
#include "content/outfit.h"
#include "content/rules/player_levels.h"
#include "framework/player_hooks.h"
#include "framework/scripting/script_class.h"
#include "profile/player/player.h"
#include "profile/player_profile.h"

namespace tollimo {
namespace {

/// Scripts name a daily item by its id, or hand over the item itself.
void UpdateDailyItemFromScript(const Json& item, int numToModify) {
  // UpdateDailyItem() is overloaded and scripts see a single method, so the kind of argument is
  // decided here: a string is taken as an id, and anything else is converted to an item.
  if (const auto id = item.AsString()) return PlayerProfile::UpdateDailyItem(*id, numToModify);
  PlayerProfile::UpdateDailyItem(scripting::FromScript<std::shared_ptr<DailyItem>>(item), numToModify);
}

// The script name is the C++ name turned into text, so renaming a profile function also renames it
// for scripts and breaks those that use it. READ gives no setter.
#define READ(Name) .Property(#Name, &PlayerProfile::Name)
// Relies on the setter being called Set plus the property's name.
#define READ_WRITE(Name) .Property(#Name, &PlayerProfile::Name, &PlayerProfile::Set##Name)
// Takes the function's address, which works only for a name without overloads. Save and
// UpdateDailyItem have two each and are therefore registered through explicit Method() calls.
#define CALL(Name) .Method(#Name, &PlayerProfile::Name)

// clang-format off
void RegisterProfileForScripts() {
  // One expression runs from here to the semicolon after IsOfferSeen. The value rows are included
  // in its middle, so each may expand only to calls that begin with a dot. A COUNTER row exposes
  // its adder as well as the property.
  ScriptClass<PlayerProfile>("PlayerProfile").Global("playerProfile")
#define VALUE(Type, Name, key) READ_WRITE(Name)
#define COUNTER(Name, Adder, key) READ_WRITE(Name) CALL(Adder)
#include "profile/player_profile_values.inc"

      READ_WRITE(IsFirstTime) READ_WRITE(IsAddFriendsFirstTime) READ_WRITE(IsFriendsFirstTime)
      READ(IsDirty) READ(LastChangeTimestamp) READ(GroupId) CALL(MarkAsDirty) CALL(MarkAsClean)
      CALL(Initialize) CALL(LogoutAndClearAll) CALL(Refresh)
      CALL(ApplicationOnSuspending) CALL(UpdateItemCountForAllItems) CALL(UpdateItemsForTutorial)
      .Method("Save", [](const std::function<void(bool)>& callback) { PlayerProfile::Save(callback); })

      READ_WRITE(PlayerName) READ_WRITE(FullName) READ_WRITE(NameAfterTutorial) READ(Username) READ(IsRegistered)
      READ(FacebookId) READ(InstalledDate) READ(DaysSinceInstall) CALL(SetUserDetails)

      READ(MaxEnergy) READ(PlayerLevel) READ(LevelCompletionPercentage)
      CALL(UpdateCoins) CALL(UpdateLadoos) CALL(UpdateEnergy) CALL(HasEnergyToPlay) CALL(UpdateMysteryBoxes)

      READ(UnlockedItems) READ(TotalOutfitssOwned) READ(CharactersOwned) READ(ThemesOwned)
      READ(CurrentOutfit) READ(CurrentPlayerOutfit) READ(CurrentWardRobeOutfit) READ(CurrentTheme)
      CALL(IsPurchased) CALL(AddToUnlockedItems) CALL(UnlockCharacter) CALL(AddFeatureToInventory)
      CALL(UnlockedItemCount) CALL(UpdatePlayerDetails) CALL(UpdateCollectible)
      CALL(IsNewlyUnlocked) CALL(AddToNewlyUnlockedItem) CALL(RemoveNewlyUnlockedItem) CALL(ClearNewlyUnlockedItem)
      CALL(GetItemCount) CALL(SetItemCount) CALL(UpdateItemCount)
      CALL(GetItemUseCount) CALL(SetItemUseCount) CALL(UpdateItemUseCount)
      .Method("UpdateDailyItem", &UpdateDailyItemFromScript)

      READ_WRITE(CurrentRoom) READ(SleepPercentage) READ(FeedPercentage) READ(CleanPercentage)
      CALL(UpdatePlaylistIndex) CALL(UpdateBirthdayCount) CALL(ResetRewardViewCounter)
      CALL(AddToCompletedMissions) CALL(AddMissionToCompletedList) CALL(IsMissionCompleted)
      CALL(AddToSkippedMissions) CALL(IsMissionSkipped)
      READ(HasSeenOffers) CALL(AddToSeenOffers) CALL(ClearSeenOffers) CALL(IsOfferSeen);
}
// clang-format on

/// The catalogue entries that the profile's properties hand to a script.
void RegisterEntriesForScripts() {
  // PlayerLevel, CurrentOutfit and CurrentTheme hand these types to scripts. The properties listed
  // have no setters, so they are for reading only.
  ScriptClass<PlayerLevelInfo>("PlayerLevelInfo")
      .Extends<BaseModel>()
      .Property("Level", &PlayerLevelInfo::Level)
      .Property("MinimumXP", &PlayerLevelInfo::MinimumXP)
      .Property("MaximumXP", &PlayerLevelInfo::MaximumXP)
      .Property("MaximumEnergy", &PlayerLevelInfo::MaximumEnergy);
  ScriptClass<Outfit>("Outfit").Extends<BaseModel>().Property("Name", &Outfit::Name);
  ScriptClass<GameTheme>("GameTheme").Extends<BaseModel>().Property("Name", &GameTheme::Name);
}

}  // namespace

void ConnectProfile() {
  // The hooks receive the functions, not their results, so a later change of language or name is
  // seen at the next call.
  PlayerHooks::IsLanguageEnglish = PlayerProfile::IsLanguageEnglish;
  PlayerHooks::Username = PlayerProfile::Username;
  RegisterProfileForScripts();
  RegisterEntriesForScripts();
  Player::RegisterScriptTypes();
}

}  // namespace tollimo
