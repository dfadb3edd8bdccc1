/*
 * Puts the character through dances, outfits, the xylophone and ball kicks in the running game,
 * and checks his pose together with what each act costs, counts or announces. Saved values that
 * matter from the start are set before Launch(). After it a test acts through Boy() and lets
 * pilot::Wait() pass time, since poses change with the frames. LateSongs holds the songs back, to
 * show that a dance waits for its music.
 */
#include <algorithm>
#include <set>

#include "character/character_test.h"
#include "character/wardrobe_outfit.h"
#include "content/daily_item.h"
#include "content/outfit.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/resources/arrivals.h"
#include "framework/game_config.h"
#include "shell/sound/sound_manager.h"
#include "ui/popup_manager/popup_manager.h"

namespace tollimo {
namespace {

using Dances = CharacterTest;
using Outfits = CharacterTest;
using engine::Arrivals;

/// The dances' songs on their way, as a page's are while they come in the background, until `coming` is false.
struct LateSongs {
  // Static, so that hooks without captures can read it and a test can change it although its
  // LateSongs object is const.
  static inline bool coming = true;
  static bool IsSong(const std::string& file) { return file.starts_with("assets/sounds/Dance_"); }
  // Goes before Launch(), so that the songs are late from the first frame. The hooks have to agree
  // on `coming`: the first gives the state of files, the second names what a folder still expects,
  // and the third fails the test if a song is read too soon.
  LateSongs() {
    coming = true;
    Arrivals::Use({
        .of =
            [](const std::vector<std::string>& files) {
              // One song is enough to make a whole list of files count as coming.
              return coming && std::any_of(files.begin(), files.end(), IsSong) ? Arrivals::State::kComing
                                                                               : Arrivals::State::kHere;
            },
        .coming =
            [](std::string_view folder, std::string_view) {
              std::vector<std::string> names;
              for (int index = 0; coming && folder == "sounds" && index < 8; ++index) {
                names.push_back(SoundManager::DanceSongName(index));
              }
              return names;
            },
        .reading = [](const std::string& file) { EXPECT_FALSE(coming && IsSong(file)) << file << " read early"; },
    });
  }
  // The hooks outlive the object, so they are replaced by ones that report everything as here.
  // Otherwise later tests would go on waiting for songs.
  ~LateSongs() {
    Arrivals::Use({.of = [](const std::vector<std::string>&) { return Arrivals::State::kHere; },
                   .coming = [](std::string_view, std::string_view) { return std::vector<std::string>{}; }});
  }
};

TEST_F(Dances, TapsGoThroughEveryDanceAndPayForEach) {
  Launch();
  std::set<std::string> moves;
  const auto dances = DailyItemManager::AllUnlockedDanceItems();
  for (const auto& dance : dances) {
    const int energy = PlayerProfile::Energy();
    Boy().Dance();
    Boy().Dance();  // He is dancing already.
    pilot::Wait(0.5);
    moves.insert(Pose());
    // The dance's energy is added once, with its sign. The second Dance() above may neither charge
    // nor count again.
    EXPECT_EQ(PlayerProfile::Energy(), energy + dance->Energy());
    EXPECT_EQ(dance->UseCount(), 1);
    Boy().StopDance();
  }
  // As many different poses as dances, so no tap repeated one before all had their turn.
  EXPECT_EQ(moves.size(), dances.size());
  EXPECT_THAT(achievements, testing::IsEmpty());

  // The round starts again with the first dance, and only now is the achievement unlocked.
  Boy().Dance();
  EXPECT_EQ(dances.front()->UseCount(), 2);
  EXPECT_THAT(achievements, testing::ElementsAre(GameConfig::AchievementsDanceMasterId()));
  pilot::Tap("GetHit");
  EXPECT_FALSE(Boy().isDancing);
}

TEST_F(Dances, WithoutEnergyOnlyThePlaylistDances) {
  Launch();
  PlayerProfile::SetEnergy(1);
  Boy().Dance();
  EXPECT_FALSE(Boy().isDancing);
  ASSERT_EQ(published[Messages::LowEnergyShown].size(), 1u);
  EXPECT_EQ(published[Messages::LowEnergyShown][0]["VIA"].ToString(), "IpodTap");

  // The playlist neither asks for energy nor takes any: the 1 is still there after the dance.
  GameSceneManager::Instance->isPlayingList = true;
  Boy().Dance();
  EXPECT_TRUE(Boy().isDancing);
  EXPECT_EQ(PlayerProfile::Energy(), 1);
}

TEST_F(Dances, ThePlaylistGoesOnFromTheLastRunAndWraps) {
  // 7 is the last index, so when this dance stops the end is announced and the index goes back to
  // 0.
  PlayerProfile::SetDancePlayListIndex(7);
  Launch();
  GameSceneManager::Instance->isPlayingList = true;
  Boy().PlayDanceList();
  pilot::Wait(0.5);
  EXPECT_EQ(Pose(), "DanceCowboy");
  EXPECT_EQ(PlayerProfile::DancePlaylistUseCount(), 1);
  Boy().StopDance();
  EXPECT_EQ(published[Messages::EndReached].size(), 1u);
  EXPECT_EQ(PlayerProfile::DancePlayListIndex(), 0);
}

TEST_F(Dances, ADanceWhoseSongIsLateWaitsForItAndStartsWithIt) {
  const LateSongs late;
  Launch();
  const engine::AudioSource& source = *SoundManager::instance->audiosource;
  Boy().Dance();
  pilot::Wait(2);
  // He counts as dancing at once, while his pose and the music wait for the song.
  EXPECT_TRUE(Boy().isDancing);
  EXPECT_FALSE(Pose().starts_with("Dance")) << Pose() << ", with no song";
  EXPECT_FALSE(source.IsPlaying());

  LateSongs::coming = false;
  // Goes frame by frame, so that a move even one frame ahead of the music is caught. After 60
  // frames it gives up.
  int frames = 0;
  for (; frames < 60 && !source.IsPlaying(); ++frames) {
    ASSERT_FALSE(Pose().starts_with("Dance")) << "moving before the song, at frame " << frames;
    pilot::Wait(0);
  }
  ASSERT_TRUE(source.IsPlaying()) << "the song never started";
  EXPECT_EQ(source.clip->Name(), SoundManager::DanceSongName(DailyItemManager::AllUnlockedDanceItems()[0]->SortId()));
  EXPECT_TRUE(Pose().starts_with("Dance")) << Pose() << ", where the song has started";

  // Stopped while it waits, he does not start later on his own.
  Boy().StopDance();
  pilot::Wait(0.5);
  LateSongs::coming = true;
  Boy().Dance();
  pilot::Wait(0.5);
  Boy().StopDance();
  LateSongs::coming = false;
  pilot::Wait(1);
  EXPECT_FALSE(Boy().isDancing);
  EXPECT_FALSE(Pose().starts_with("Dance")) << Pose();
}

TEST_F(Outfits, TheSavedOneIsWornAndAnotherIsShownOffForAWhile) {
  PlayerProfile::SetCurrentOutfitId("IGC-004");
  Launch();
  EXPECT_EQ(Wearing("accessories"), "Chef");

  Boy().ChangeOutfit(WardRobeManager::GetOutfitById("IGC-007")->WardRobeOutfit());
  // An empty outfit must change nothing: a second later he still wears and shows off the one
  // before.
  Boy().ChangeOutfit({});
  pilot::Wait(1);
  EXPECT_EQ(Wearing("top"), "Holi");
  EXPECT_EQ(Pose(), "ShowHoli");
  EXPECT_TRUE(Boy().Pichkari->ActiveSelf());
  // 4.5 seconds after the change the show is over, and Pichkari, active only for the show, is
  // hidden again.
  pilot::Wait(3.5);
  EXPECT_EQ(Pose(), "Idle");
  EXPECT_FALSE(Boy().Pichkari->ActiveSelf());
}

TEST_F(Outfits, InstrumentPosesGoRoundAndEachKickHasItsClip) {
  Launch();
  Boy().StartPlayingXylo(true);
  // Four poses in turn, so the fifth press is back at the first. Each press is let go before the
  // next.
  for (const int pose : {1, 2, 3, 4, 1}) {
    Boy().PlayXylo(true);
    pilot::Wait(0.1);
    EXPECT_EQ(Pose(), "Xylo" + std::to_string(pose));
    Boy().PlayXylo(false);
  }
  for (const auto& [move, clip] : {std::pair{BallAnim::Left, "KickLeft"}, {BallAnim::Chest, "KickChest"}}) {
    // No call ends the xylophone first. The kick has to replace its pose.
    Boy().KickBall(move);
    pilot::Wait(0.1);
    EXPECT_EQ(Pose(), clip);
  }
}

}  // namespace
}  // namespace tollimo
