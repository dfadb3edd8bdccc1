/*
 * Checks what reaches the save file and what is left of it after a restart. The helper
 * ExpectWholeOrNotAtAll runs one change again and again under a growing file size limit and
 * compares the file with its contents before and after an undisturbed run. Restart reloads the
 * storage and drops the profile's remembered values, so whatever a test reads afterwards must have
 * come from the file.
 */
#include <sys/resource.h>

#include <csignal>

#include "content/daily_item.h"
#include "content/game_theme.h"
#include "content/outfit.h"
#include "content/special_offer.h"
#include "content/store.h"
#include "engine/time/clock.h"
#include "framework/storage/json_local_storage.h"
#include "profile/profile_test.h"
#include "profile/settings.h"

namespace tollimo {
namespace {

/// While one lives, no file can grow beyond the given size.
class FullDisk {
 public:
  // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the signal
  // ignored the write fails with an error instead, much as on a full disk. The limit holds for
  // every file the process writes. Only the soft limit is lowered, because an ordinary process
  // could not raise the hard one again.
  explicit FullDisk(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &_before);
    const rlimit limit{bytes, _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

 private:
  rlimit _before;
};

class LifecycleTest : public ProfileTest {
 protected:
  // A missing file reads as empty text, so a deleted profile can serve as the state before a
  // change.
  static std::string SaveFile() { return engine::ReadFile(JSONLocalStorage::FilePath()).value_or(""); }

  /// Each step of the change makes the save longer, so a disk that fills up ever later fails each write in turn.
  void ExpectWholeOrNotAtAll(const std::function<void()>& change) {
    const std::string before = SaveFile();
    change();
    const std::string after = SaveFile();
    // A change that does not lengthen the save could not be interrupted by the limits tried below.
    ASSERT_GT(after.size(), before.size());

    constexpr std::size_t kShortestEntry = 6;
    // The bound lies one step past the full size, so the last round has room enough and must
    // succeed. With 100 bytes before and 120 after, the rooms are 100, 106, 112, 118 and 124: four
    // failures, then one success.
    for (std::size_t room = before.size(); room < after.size() + kShortestEntry; room += kShortestEntry) {
      // Each round starts from the same file and from nothing remembered, or an earlier round's
      // change would still be in memory.
      ASSERT_TRUE(engine::ReplaceFile(JSONLocalStorage::FilePath(), before));
      Restart();
      {
        // The limit must be lifted before the next round puts the old file back.
        const FullDisk disk(room);
        change();
      }
      ASSERT_EQ(SaveFile(), room < after.size() ? before : after) << "with room for " << room << " bytes";
      Restart();
      // A profile that was never written has nothing to validate, so only an existing one is
      // checked.
      ASSERT_TRUE(PlayerProfile::IsFirstTime() || Storage().ValidateStorage());
    }
  }
};

TEST_F(LifecycleTest, ANewPlayerStartsWithExactlyThisSave) {
  Storage().DeleteAll();
  Restart();
  ASSERT_TRUE(PlayerProfile::IsFirstTime());
  Listen("//app");

  PlayerProfile::Initialize();
  Restart();

  JsonObject save = Storage().GetSerializedData();
  // The hash is left out of the text and checked through ValidateStorage instead.
  save.Remove("hash_key");
  // Comparing text also fixes the order of the keys and the stored types: ladoos are a string,
  // coins a number and flags 0 or 1.
  EXPECT_EQ(Json(save).Serialize(),
            fmt::format(R"({{"is_first_time":1,"is_rated_app":0,"player_name":"Tollimo","full_name":"Tollimo",)"
                        R"("detailed_stats":0,"ad_frequency":1,"installed_date":{},"ladoos":"5",)"
                        R"("current_outfit":"IGC-001","coins":500,"is_english":1,"version_key":2,"tutorial_show":1,)"
                        R"("energy":{},"current_theme":"IET-001","XP":0,"unlocked_items":"IGC-001,IET-001",)"
                        R"("IS_SOUND_FX_ON":1}})",
                        kStartUtc, PlayerProfile::MaxEnergy()));
  EXPECT_FALSE(PlayerProfile::IsFirstTime());
  EXPECT_TRUE(Storage().ValidateStorage());
  EXPECT_EQ(Heard(), Texts{});
}

TEST_F(LifecycleTest, AFailingWriteLeavesAWholeNewProfileOrNone) {
  Storage().DeleteAll();
  ExpectWholeOrNotAtAll(PlayerProfile::Initialize);
}

TEST_F(LifecycleTest, AFailingWriteNeverTakesThePriceWithoutGivingTheGoods) {
  // The balances must pay for all purchases below, since each helper call ends with a round that
  // succeeds and is kept.
  SetBalances(9000, 90);
  ExpectWholeOrNotAtAll([] { WardRobeManager::GetOutfitById("IGC-002")->PurchaseOutfitWithInGameCurrency(); });
  ExpectWholeOrNotAtAll([] { GameThemeManager::GetGameTheme("IET-003")->PurchaseWithInGameCurrency(); });
  ExpectWholeOrNotAtAll([] { SpecialOfferManager::AllOffers().front()->Purchase(); });
  // Earlier purchases have already stored this total. Without it the next one has to add the key
  // again, which makes the save longer as the helper demands.
  Storage().DeleteKey("coins_spent");
  ExpectWholeOrNotAtAll([] { Store::PurchaseDailyItem(DailyItemManager::GetDailyItem("IGF-001")); });
}

TEST_F(LifecycleTest, TheFirstRunFlagIsRememberedUntilARefresh) {
  Storage().DeleteKey("is_first_time");
  // A false answer is remembered although the key is gone. A true one is looked up again, which is
  // why the value 2 further down counts without a refresh.
  EXPECT_FALSE(PlayerProfile::IsFirstTime());
  PlayerProfile::Refresh();
  EXPECT_TRUE(PlayerProfile::IsFirstTime());
  Storage().SetInt("is_first_time", 2);
  EXPECT_FALSE(PlayerProfile::IsFirstTime());
}

TEST_F(LifecycleTest, OnlyTheLatestChangeCanBeMarkedClean) {
  const DateTime earlier = PlayerProfile::LastChangeTimestamp();
  // The two changes need different timestamps, or the earlier one would pass for the latest.
  engine::Clock::Skip(1);
  PlayerProfile::SetIsFriendsFirstTime(false);
  PlayerProfile::MarkAsClean(earlier);
  EXPECT_TRUE(PlayerProfile::IsDirty());
  PlayerProfile::MarkAsClean(PlayerProfile::LastChangeTimestamp());
  EXPECT_FALSE(PlayerProfile::IsDirty());
}

TEST_F(LifecycleTest, LoggingOutKeepsOnlyTheStoreBadge) {
  Storage().SetBool("dont_show_store_badge", true);
  PlayerProfile::LogoutAndClearAll();
  Restart();
  EXPECT_EQ(Json(Storage().GetSerializedData()).Serialize(), R"({"dont_show_store_badge":1})");
}

TEST_F(LifecycleTest, TheGroupIsDrawnOnce) {
  const int group = PlayerProfile::GroupId();
  // Several launches make it unlikely that a group drawn afresh would match each time by chance.
  for (int launch = 0; launch < 5; ++launch) {
    Restart();
    EXPECT_EQ(PlayerProfile::GroupId(), group);
  }
}

TEST_F(LifecycleTest, SettingsSurviveARestart) {
  EXPECT_EQ(Settings::ServerTimestamp(), -1);
  EXPECT_EQ(Settings::ServerDateTime(), DateTime(1, 1, 1));
  Settings::SetIsSoundFxOn(false);
  Settings::SetiCleanOverTime(77);
  // Zero is a real server time, the start of 1970. Only a missing value gives -1 and the first day
  // of year 1.
  Storage().SetInt("server_utc_time", 0);
  Restart();
  EXPECT_FALSE(Settings::IsSoundFxOn());
  // The key is stored in this spelling, so correcting it would lose the saved values.
  EXPECT_EQ(Storage().GetInt("CLEEN_OVER_TIME"), 77);
  EXPECT_EQ(Settings::ServerDateTime(), DateTime(1970, 1, 1));
}

}  // namespace
}  // namespace tollimo
