#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "framework/util/date_time.h"

namespace tollimo {

class DailyItem;
class GameElement;
class GameTheme;
class Outfit;
class PlayerLevelInfo;
class WardRobeOutfit;

/// All persistent state of the one local player, as typed properties over the save store. Nothing is kept in memory:
/// a property reads its key on every use, and a change is in the save file when its setter returns.
///
/// The profile refuses nothing and has no lower bounds; callers decide whether a change is allowed. Properties that
/// are merely a key are the rows of player_profile_values.inc, and this header spells out those that do more.
class PlayerProfile {
 public:
  PlayerProfile() = delete;

#define VALUE(Type, Name, key) \
  static Type Name();          \
  static void Set##Name(const Type& value);
#define COUNTER(Name, Adder, key) \
  VALUE(int, Name, key)           \
  static void Adder(int numToModify);
#include "profile/player_profile_values.inc"

  // Lifecycle

  /// Writes the starting state of a new player. It reaches the file whole or not at all.
  static void Initialize();
  static void Save();
  /// The callback is never called: saving has no outcome to report.
  static void Save(const std::function<void(bool)>& callback);
  /// Empties the save, keeping only the choice to hide the store's badge.
  static void LogoutAndClearAll();
  /// Makes the next IsFirstTime() look at the save again.
  static void Refresh();

  // Moments that the game and its scripts announce. As every change is saved at once, none of them needs any work.
  static void ApplicationOnSuspending() {}
  static void UpdateItemCountForAllItems() {}
  static void UpdateItemsForTutorial() {}

  /// Whether a first-run flag has been written since MarkAsClean.
  static bool IsDirty();
  static DateTime LastChangeTimestamp();
  static void MarkAsDirty();
  /// Takes effect only if `timestamp` is still the time of the last change.
  static void MarkAsClean(DateTime timestamp);

  // First-run flags. Once false, a flag stays so for the run whatever happens to its key.
  static bool IsFirstTime();
  static void SetIsFirstTime(bool value);
  static bool IsAddFriendsFirstTime();
  static void SetIsAddFriendsFirstTime(bool value);
  static bool IsFriendsFirstTime();
  static void SetIsFriendsFirstTime(bool value);
  /// The integer under `key`; `cache` answers instead once it is positive.
  static int GenericGet(const std::string& key, int& cache);
  static void GenericSet(const std::string& key, int newValue, int& cache);

  /// A number from 0 to 9, drawn on first use and kept for good.
  static int GroupId();

  // Identity

  static bool IsRegistered();
  static std::string PlayerName();
  /// Publishes "//app/playername_hud_refresh".
  static void SetPlayerName(const std::string& name);
  static std::string Username();
  /// The backend's form of the name ("Asha#3"), or PlayerName() while there is none.
  static std::string FullName();
  static void SetFullName(const std::string& name);
  /// The name chosen during the tutorial, kept until the backend has it; empty when there is none.
  static std::string NameAfterTutorial();
  static void SetNameAfterTutorial(const std::string& name);
  static std::string FacebookId();
  /// Keeps a game-services user name and, if that account is signed in, tells the backend. False for an empty name.
  static bool SetUserDetails(const std::string& username);
  static DateTime InstalledDate();
  /// Rounded to the nearest day, halves to even.
  static int DaysSinceInstall();

  // Currencies, energy and experience. The three updates publish their "..._hud_refresh" path.

  static void UpdateCoins(int coinsToModify);
  static void UpdateLadoos(int ladoosToModify);
  /// Energy is capped at MaxEnergy().
  static void UpdateEnergy(int amountToModify);
  static bool HasEnergyToPlay(int decreaseAmount);
  static int MaxEnergy();
  /// The level that holds PlayerXP(), else the last one. Null only if the level table is empty.
  static std::shared_ptr<PlayerLevelInfo> PlayerLevel();
  /// Progress through the current level, from 0 to 1.
  static float LevelCompletionPercentage();

  // Owned elements. The operations that add one always answer true.

  static bool IsPurchased(const std::string& id);
  static bool AddToUnlockedItems(const std::string& id);
  static bool UnlockCharacter(const std::string& id);
  static bool AddFeatureToInventory(const std::string& id);
  /// In the order in which they were acquired.
  static std::vector<std::string> UnlockedItems();
  /// How many owned elements have this catalogue type.
  static int UnlockedItemCount(const std::string& type);
  static int TotalOutfitssOwned();
  /// The names of the owned outfits and themes.
  static std::vector<std::string> CharactersOwned();
  static std::vector<std::string> ThemesOwned();
  /// Grants `value` of an element in the way its type asks. False, with nothing granted, if there is no such way.
  static bool UpdatePlayerDetails(const std::shared_ptr<GameElement>& element, int value);

  // The catalogue entries of what is worn and in use; null if the catalogue lacks the saved id.
  static std::shared_ptr<Outfit> CurrentOutfit();
  static std::shared_ptr<Outfit> CurrentPlayerOutfit();
  static engine::Handle<WardRobeOutfit> CurrentWardRobeOutfit();
  static std::shared_ptr<GameTheme> CurrentTheme();

  // Items that wear the "new" badge.
  static bool IsNewlyUnlocked(const std::string& id);
  static bool AddToNewlyUnlockedItem(const std::string& id);
  static void RemoveNewlyUnlockedItem(const std::string& id);
  static void ClearNewlyUnlockedItem();

  // Counts

  static int GetItemCount(const std::string& id);
  static void SetItemCount(const std::string& id, int value);
  /// Takes nothing from a count that is already used up.
  static void UpdateItemCount(const std::string& id, int value);
  static int GetItemUseCount(const std::string& id);
  static void SetItemUseCount(const std::string& id, int value);
  static void UpdateItemUseCount(const std::string& id, int value);
  /// A negative change is a use of a food or bath item. A positive one publishes "//app/dailyitem_hud_refresh".
  static void UpdateDailyItem(const std::shared_ptr<DailyItem>& item, int numToModify);
  static void UpdateDailyItem(const std::string& itemId, int numToModify);
  /// Adds hats, bats or stars, and unlocks every element whose price in them has now been reached.
  static void UpdateCollectible(const std::string& collectibleId, int numToModify);
  /// A negative change counts as boxes opened.
  static void UpdateMysteryBoxes(int boxToModify);

  // Progress

  /// The room to reopen; "LivingRoom" until one is stored.
  static std::string CurrentRoom();
  static void SetCurrentRoom(const std::string& room);
  /// Sets the position of the playlist with this item id.
  static void UpdatePlaylistIndex(const std::string& id, int value);
  /// From the tenth party on, this also unlocks the chef achievement.
  static void UpdateBirthdayCount(int numToModify);
  static void ResetRewardViewCounter();

  // The saved need meters, from 0 to 100.
  static int SleepPercentage();
  static int FeedPercentage();
  static int CleanPercentage();

  /// Publishes "//mission/complete" the first time that an id is added.
  static bool AddToCompletedMissions(const std::string& id);
  static bool AddMissionToCompletedList(const std::string& id);
  static bool IsMissionCompleted(const std::string& id);
  static bool AddToSkippedMissions(const std::string& id);
  static bool IsMissionSkipped(const std::string& id);

  static void AddToSeenOffers(const std::string& id);
  static void ClearSeenOffers();
  static bool IsOfferSeen(const std::string& id);
  static bool HasSeenOffers();
};

}  // namespace tollimo
