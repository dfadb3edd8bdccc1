// The profile's plain properties, and its lifecycle.

#include "profile/player_profile.h"

#include <mutex>

#include "content/item_ids.h"
#include "engine/time/random.h"
#include "framework/game_config.h"
#include "framework/storage/local_storage.h"
#include "framework/util/util.h"
#include "profile/saved_values.h"
#include "profile/settings.h"

namespace tollimo {
namespace {

// The id contains "IGC", the text by which CharactersOwned() picks outfits out of the owned ids.
constexpr char kFirstOutfit[] = "IGC-001";
constexpr int kStartingCoins = 500;
constexpr int kSaveFormatVersion = 2;

struct Changes {
  std::mutex lock;
  bool isDirty = false;
  DateTime last = DateTime::UtcNow();
};

// A local static is built on the first call, so it is ready whichever code asks first.
Changes& TheChanges() {
  static Changes changes;
  return changes;
}

/// Stored inverted, so that a key that is absent means the first time.
struct FirstTimeFlag {
  const char* key;
  // Holds the stored integer. 0 cannot answer for itself, so a flag that is still true is read
  // from the save each time, and one that is false is read once.
  int cache = 0;

  bool Get() { return PlayerProfile::GenericGet(key, cache) == 0; }
  // Set(true) stores 0 and Set(false) stores 1, which matches Get(), where 0 means the first time.
  void Set(bool isFirst) { PlayerProfile::GenericSet(key, isFirst ? 0 : 1, cache); }
};

FirstTimeFlag firstRun{"is_first_time"};
FirstTimeFlag firstAddFriends{"is_add_friends_first_time"};
FirstTimeFlag firstFriends{"is_friends_first_time"};

}  // namespace

// The header expands the same rows into declarations, so one new row both declares and defines a
// property. The key appears only here, in the getter and the setter.
#define VALUE(Type, Name, key)                                  \
  Type PlayerProfile::Name() { return saved::Read<Type>(key); } \
  void PlayerProfile::Set##Name(const Type& value) { saved::Write(key, value); }
#define COUNTER(Name, Adder, key) \
  VALUE(int, Name, key)           \
  void PlayerProfile::Adder(int numToModify) { saved::Add(key, numToModify); }
#include "profile/player_profile_values.inc"

void PlayerProfile::Initialize() {
  Util::Log("*** WARNING *** [PlayerProfile] Initialize Values to Defaults");
  // A save that held "is_first_time" but not the rest would be taken for a finished profile at the next launch.
  const LocalStorage::Batch batch;
  LocalStorage& storage = LocalStorage::Instance();
  SetIsFirstTime(false);
  SetIsAppRated(false);
  // Written straight to the store, because SetPlayerName() would also publish a name refresh.
  storage.SetString(LocalStorageKeys::PLAYER_NAME, GameConfig::AppName);
  SetFullName(GameConfig::AppName);
  Settings::SetIsDetailedStatsEnabled(false);
  Settings::SetAdFrequency(1);
  storage.SetInt(LocalStorageKeys::INSTALLED_DATE, saved::Narrow(Util::CurrentUTCTimestamp()));
  // Every save holds this as a text until the balance first changes.
  storage.SetString(LocalStorageKeys::LADOOS_KEY, "5");
  // Wearing an outfit or using a theme does not make it owned, which is why both starting ids are
  // also added to the unlocked items below.
  SetCurrentOutfitId(kFirstOutfit);
  SetCoins(kStartingCoins);
  SetIsLanguageEnglish(true);
  SetLocalStorageVersion(kSaveFormatVersion);
  SetShouldShowTutorial(true);
  // The level table has to be loaded by now: without a level, MaxEnergy() is 0 and the player
  // would start with no energy.
  SetEnergy(MaxEnergy());
  SetCurrentThemeId(GameThemeType::DefaultTheme);
  SetPlayerXP(0);
  AddToUnlockedItems(kFirstOutfit);
  AddToUnlockedItems(GameThemeType::DefaultTheme);
  Settings::SetIsSoundFxOn(true);
}

void PlayerProfile::Save() { LocalStorage::Instance().Save(); }

void PlayerProfile::Save(const std::function<void(bool)>&) { Save(); }

void PlayerProfile::LogoutAndClearAll() {
  constexpr char kKept[] = "dont_show_store_badge";
  const LocalStorage::Batch batch;
  // Has to be read before DeleteAll() and written back after it. The batch joins the two, so that
  // no save without the choice reaches the file in between.
  const bool hideBadge = saved::Read<bool>(kKept);
  LocalStorage::Instance().DeleteAll();
  saved::Write(kKept, hideBadge);
}

// After LogoutAndClearAll() the cache may still hold 1, and IsFirstTime() would go on answering
// false from it. With 0 in the cache the save decides again. The other two flags keep their
// caches.
void PlayerProfile::Refresh() { firstRun.cache = 0; }

bool PlayerProfile::IsDirty() { return TheChanges().isDirty; }

DateTime PlayerProfile::LastChangeTimestamp() { return TheChanges().last; }

void PlayerProfile::MarkAsDirty() {
  Changes& changes = TheChanges();
  const std::lock_guard guard(changes.lock);
  // Flag and time change under one lock, so MarkAsClean() cannot compare with the old time and
  // then clear the new flag.
  changes.isDirty = true;
  changes.last = DateTime::UtcNow();
}

void PlayerProfile::MarkAsClean(DateTime timestamp) {
  Changes& changes = TheChanges();
  const std::lock_guard guard(changes.lock);
  // The caller passes the LastChangeTimestamp() it saw before its work. A change marked since then
  // has moved `last`, so the flag stays set and that change is not forgotten.
  if (timestamp == changes.last) changes.isDirty = false;
}

bool PlayerProfile::IsFirstTime() { return firstRun.Get(); }
void PlayerProfile::SetIsFirstTime(bool value) { firstRun.Set(value); }
bool PlayerProfile::IsAddFriendsFirstTime() { return firstAddFriends.Get(); }
void PlayerProfile::SetIsAddFriendsFirstTime(bool value) { firstAddFriends.Set(value); }
bool PlayerProfile::IsFriendsFirstTime() { return firstFriends.Get(); }
void PlayerProfile::SetIsFriendsFirstTime(bool value) { firstFriends.Set(value); }

int PlayerProfile::GenericGet(const std::string& key, int& cache) {
  if (cache <= 0) cache = saved::Read<int>(key);
  return cache;
}

void PlayerProfile::GenericSet(const std::string& key, int newValue, int& cache) {
  // A new value of 0 leaves the cache unable to answer, and the next GenericGet() reads the 0 just
  // saved.
  cache = newValue;
  saved::Write(key, newValue);
  MarkAsDirty();
}

int PlayerProfile::GroupId() {
  constexpr char kKey[] = "group_id";
  // The key's presence is tested rather than its value, because 0 is a valid group and would
  // otherwise be drawn again.
  if (!LocalStorage::Instance().HasKey(kKey)) saved::Write(kKey, engine::Random::Range(0, 10));
  return saved::Read<int>(kKey);
}

}  // namespace tollimo
