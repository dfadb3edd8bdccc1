/*
 * Plays songs on the current instrument, singly or as a playlist, with a separate index for each
 * way. PlaySong takes the next unlocked song and its payment, while PlayPlaylist walks through
 * allSongs and takes none. Both end in StartSong. OnSongFinished clears the title and, during a
 * playlist, schedules the next song. Broker messages start and stop the list, and its index is
 * stored as it moves.
 */
#include <algorithm>

#include "activities/piano/piano.h"
#include "character/main_controller.h"
#include "character/surroundings.h"
#include "content/daily_item.h"
#include "content/item_ids.h"
#include "content/rules/ftue_steps.h"
#include "content/rules/game_settings.h"
#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "framework/game_config.h"
#include "framework/messaging/message_broker.h"
#include "profile/player_profile.h"
#include "rooms/music_room/music_room.h"
#include "rooms/music_room/music_tutorial.h"
#include "rooms/room_rules.h"
#include "rooms/tutorial_hints.h"
#include "shell/game_scene_manager.h"
#include "ui/song_store/song_store_type.h"

namespace tollimo {
namespace {

// One name for scheduling and cancelling, as the two must match.
constexpr char kPlayPlaylist[] = "PlayPlaylist";

bool IsPlayingList() { return GameSceneManager::Instance->isPlayingList; }

/// For having come to the end of the songs.
void AwardPianoMaster() {
  surroundings::UnlockAchievement(&GameSettingsConfig::SongAchievementId, GameConfig::AchievementsPianoMasterId);
}

}  // namespace

void MusicRoomScene::PlaySongButtonTapped() {
  if (!IsPlayingList()) PlaySong();
}

void MusicRoomScene::PlaySong() {
  const auto songs = DailyItemManager::AllUnlockedPianotems();
  if (songs.empty()) return;
  // With three songs unlocked the index runs 0, 1, 2 and then 3, so the fourth tap starts again at
  // 0. The award comes with that tap, and only if all songs are unlocked.
  if (pianoSongIndex >= std::ssize(songs)) {
    pianoSongIndex = 0;
    if (DailyItemManager::HasUnlockedAllSongs()) AwardPianoMaster();
  }
  const DailyItem& song = *songs[pianoSongIndex];
  // A refused payment leaves the index alone, so the next tap tries the same song.
  if (!PayForActivity(song, "MusicPlaySongTap")) return;

  if (!PlayerProfile::ShouldShowTutorial()) PlayerProfile::UpdateItemUseCount(song.Id(), 1);
  const bool onPiano = CurrentInstrument->CurrentType == InstrumentType::Piano;
  onPiano ? PlayerProfile::UpdatePianoSongCount(1) : PlayerProfile::UpdateXyloSongCount(1);
  MessageBroker::Publish(Messages::MusicPlaySongTap, "INSTR", onPiano ? "Piano" : "Xylo");
  ++pianoSongIndex;
  // Before the song, since one without notes ends at once and moves the tutorial on.
  ReportTutorialAction("play", FTUERoomValues::MusicRoom);
  StartSong(song);
}

void MusicRoomScene::HandleAction(SongStoreType storeType, int index) {
  if (storeType != SongStoreType::SongNote || !IsLive() || IsPlayingList()) return;
  const int last = static_cast<int>(DailyItemManager::AllUnlockedPianotems().size()) - 1;
  // With five songs, 7 becomes 4 and -1 becomes 0. With none, last is -1, the index becomes 0 and
  // PlaySong returns at once.
  pianoSongIndex = std::max(0, std::min(index, last));
  CancelInvoke();
  PlaySong();
}

void MusicRoomScene::StartSong(const DailyItem& song) {
  // The store can be reached while another song is playing.
  CurrentInstrument->StopPlaying();
  PlaySongButton->Hide();
  SongNameLabel->SetText(song.Name());
  SongNameLabel->Show();
  MainController::instance->PlaySong(true);
  CurrentInstrument->PlaySong(song.Id());
}

void MusicRoomScene::StopPlaying() {
  for (const auto& panel : {PianoPanel, XylophonePanel}) {
    if (panel->ActiveSelf()) panel->StopPlaying();
  }
  CurrentInstrument->StopSong();
  ShowNoSong();
}

void MusicRoomScene::ShowNoSong() {
  SongNameLabel->Hide();
  PlaySongButton->Show();
}

void MusicRoomScene::OnSongFinished() {
  ShowNoSong();
  music_tutorial::SongFinished();
  // Asked after SongFinished, which may have moved the tutorial on.
  if (TutorialStep({}, FTUERoomValues::MusicRoom)) PointUpAt(*CloseButton);

  if (!IsPlayingList()) return;
  if (!IsPlaylistEnd()) return Invoke(kPlayPlaylist, 2, &MusicRoomScene::PlayPlaylist);
  MessageBroker::Publish(Messages::EndReached);
  playlistIndex = 0;
  StorePlaylistIndex();
}

// The playlist.

void MusicRoomScene::ListenToPlaylist() {
  MessageBroker::Subscribe(Messages::PlaylistStart, this, [this] {
    if (!IsLive()) return;
    // A song still waiting out the two-second pause would otherwise cut into the one started here.
    CancelInvoke(kPlayPlaylist);
    StopPlaying();
    PlayPlaylist();
  });
  MessageBroker::Subscribe(Messages::PlaylistStop, this, [this] {
    if (!IsLive()) return;
    CancelInvoke(kPlayPlaylist);
    StopPlaying();
    if (IsPlaylistEnd()) {
      // Reset before the message goes out, so that what it sets off does not find a list with
      // songs at its end again.
      playlistIndex = 0;
      MessageBroker::Publish(Messages::EndReached);
    }
    StorePlaylistIndex();
  });
  MessageBroker::Subscribe(Messages::EndReached, this, [this] {
    if (IsLive() && IsPlayingList()) GameSceneManager::Instance->StopPlaylist();
  });
}

void MusicRoomScene::PlayPlaylist() {
  // Must come first: with no songs, index 0 already counts as the end and there is no allSongs[0]
  // to play.
  if (allSongs.empty()) return GameSceneManager::Instance->StopPlaylist();
  if (IsPlaylistEnd()) {
    playlistIndex = 0;
    AwardPianoMaster();
  }
  // The index moves on before the song plays. With ten songs, 9 plays the tenth and becomes 10, so
  // the playlist is counted as used when its last song starts.
  const DailyItem& song = *allSongs[playlistIndex++];
  if (IsPlaylistEnd()) PlayerProfile::UpdateItemUseCount(DailyItemTypes::PlaylistMusic, 1);
  StorePlaylistIndex();
  StartSong(song);
}

void MusicRoomScene::StorePlaylistIndex() const {
  PlayerProfile::UpdatePlaylistIndex(DailyItemTypes::PlaylistMusic, playlistIndex);
}

}  // namespace tollimo
