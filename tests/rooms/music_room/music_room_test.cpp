/*
 * Checks how songs start, replace each other and stop in the music room, whether chosen in the
 * store, suggested from outside or run as a playlist. The visible song name serves as the sign
 * that a song is under way, and counters on the profile and the finish event show what was
 * credited. The tests enter by room name and wait half a second before they touch anything.
 */
#include "rooms/music_room/music_room.h"

#include "activities/piano/piano.h"
#include "profile/profile_hooks.h"
#include "shell/shell_test.h"
#include "ui/song_store/song_store_type.h"

namespace tollimo {
namespace {

class MusicRoomTest : public ShellTest {
 protected:
  MusicRoomTest() { LaunchAtHome(); }

  static MusicRoomScene& Enter() {
    House().GoToRoom("MusicRoom");
    pilot::Wait(0.5);
    return *House().MusicRoom->Get<MusicRoomScene>();
  }
};

TEST_F(MusicRoomTest, AChoiceFromTheStoreTakesThePlaceOfTheSongUnderWay) {
  MusicRoomScene& room = Enter();
  int ends = 0, awards = 0;
  // Both counters are locals captured by reference, and they run through the whole test, so a
  // stray extra report anywhere in it would show.
  room.PianoPanel->OnSongFinished.Add(this, [&] { ++ends; });
  ProfileHooks::UnlockAchievement = [&](const std::string&) { ++awards; };

  // A dance is not a song for the piano, so no song name may appear.
  room.HandleAction(SongStoreType::DanceMusic, 0);
  EXPECT_FALSE(pilot::Visible("SongNameLabel"));
  // Row -1 is Tollimo's own song and row 9 is Happy Birthday. The second is chosen while the first
  // is still playing and must take its place at once.
  for (const auto& [row, name] : {std::pair(-1, "Tollimo's Song"), {9, "Happy Birthday"}}) {
    room.HandleAction(SongStoreType::SongNote, row);
    EXPECT_EQ(pilot::Text("SongNameLabel"), name);
  }
  pilot::Wait(60);
  // Two songs were started but only one ran to its end; the one replaced reports nothing.
  EXPECT_EQ(ends, 1);

  // The play button starts Tollimo's own song again, not the last one chosen, and brings no second
  // award.
  SetEnergy(3);
  pilot::Tap("PlaySongButton");
  EXPECT_EQ(pilot::Text("SongNameLabel"), "Tollimo's Song");
  EXPECT_EQ(awards, 1);
}

TEST_F(MusicRoomTest, ASuggestionChoosesTheInstrument) {
  Enter();
  House().UseItem("IEP-203", "MusicRoom", "music");
  EXPECT_FALSE(pilot::Visible("SongNameLabel"));
  // This one selects the xylophone: the piano's panel gives way to it, while the piano remains in
  // the room as a stand.
  House().UseItem("IEP-202", "MusicRoom", "music");
  EXPECT_TRUE(pilot::Visible("XylophonePanel") && pilot::Visible("PianoStand") && !pilot::Visible("PianoPanel"));
  EXPECT_EQ(PlayerProfile::XyloSongCount(), 1);
}

TEST_F(MusicRoomTest, ThePlaylistStopsForGoodInThePauseBetweenSongs) {
  Enter();
  pilot::Tap("PlayListButton");
  // The name disappears between two songs. Stopping in that pause must also cancel the song that
  // was about to follow, hence the three seconds of waiting.
  ASSERT_TRUE(pilot::WaitUntil([] { return !pilot::Visible("SongNameLabel"); }, 60));
  pilot::Tap("PlayListButton");
  pilot::Wait(3);
  EXPECT_FALSE(pilot::Visible("SongNameLabel"));
  EXPECT_EQ(PlayerProfile::MusicPlayListIndex(), 1);
}

TEST_F(MusicRoomTest, TheTutorialOffersOneFreeSongOnThePiano) {
  // Set before entering, because the room leaves out the xylophone button as it opens.
  PlayerProfile::SetShouldShowTutorial(true);
  Enter();
  // With no energy at all, the song below can only start if it is free.
  SetEnergy(0);
  EXPECT_FALSE(pilot::Visible("XylophoneButton"));
  House().ShowMusicStore(SongStoreType::SongNote);
  pilot::Wait(0.6);
  // The locked song is tapped first, to show that it neither starts nor spoils the tap on the open
  // one.
  pilot::Tap("MusicStorePopup/IEP-202");
  EXPECT_TRUE(pilot::Visible("IEP-202/Lock") && !pilot::Visible("IEP-201/Lock"));
  pilot::Tap("MusicStorePopup/IEP-201");
  EXPECT_EQ(pilot::Text("SongNameLabel"), "Tollimo's Song");
  EXPECT_EQ(PlayerProfile::PianoSongCount(), 1);
  // The free song counts as a piano song but not as a use of the item.
  EXPECT_EQ(PlayerProfile::GetItemUseCount("IEP-201"), 0);
}

}  // namespace
}  // namespace tollimo
