/*
 * Starts, charges for and stops his dances. A start goes through BeginDancing, which refuses a
 * second dance and silences his voice, then picks a dance and hands it to PlayDanceSong, whose
 * routine TriggerDance sets off the moves. StopDance undoes all this and lets him listen again.
 * Two cursors are kept apart: danceIndex walks the unlocked dances, while playlistIndex walks
 * danceSongItems and is stored in the profile.
 */
#include <algorithm>
#include <cstdlib>

#include "character/main_controller.h"
#include "character/surroundings.h"
#include "content/daily_item.h"
#include "content/rules/actions.h"
#include "content/rules/ftue_steps.h"
#include "content/rules/game_settings.h"
#include "engine/animation/animator.h"
#include "framework/game_config.h"
#include "framework/messaging/message_broker.h"
#include "profile/player_profile.h"
#include "shell/assets/asset_manager.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "shell/game_scene_manager.h"
#include "shell/sound/sound_manager.h"
#include "ui/popup_manager/popup_manager.h"
#include "ui/song_store/song_store_type.h"

namespace tollimo {

namespace {

/// For having come to the end of the dances.
void AwardDanceMaster() {
  // With some dances still locked, the end of the list is only the end of what he has so far, and
  // earns nothing.
  if (!DailyItemManager::HasUnlockedAllDances()) return;
  surroundings::UnlockAchievement(&GameSettingsConfig::DanceAchievementId, GameConfig::AchievementsDanceMasterId);
}

// Outside the tutorial the step is null and nothing is reported. Inside it, only a PLAY step set
// in the living room counts as done.
void ReportTutorialDance() {
  const auto step = PlayerProfile::ShouldShowTutorial() ? FTUEStepManager::CurrentFTUEStep() : nullptr;
  if (step && step->Action() == ActionsManager::ActionName::PLAY && step->Room() == FTUERoomValues::LivingRoom) {
    GameSceneManager::Instance->OnTutorialActionDone(step->Action(), step->Room());
  }
}

}  // namespace

void MainController::Dance() {
  if (!BeginDancing(true)) return;
  MessageBroker::Publish(Messages::PlayerDanceTap);
  // Until the dances are downloaded each call starts again from the first, whatever TakeNextDance
  // added last time.
  if (!AssetManager::IsDanceDownloaded()) danceIndex = 0;
  if (const auto dance = TakeNextDance(true)) {
    PlayerProfile::UpdateDanceCount(1);
    PlayDanceSong(*dance);
  }
}

void MainController::Dance(int animIndex) {
  if (!BeginDancing(true)) return;
  PopupManager::Instance->HideThoughtBubble();
  // HandleAction passes -1 when no dance is unlocked. It becomes 0 here, and TakeNextDance then
  // deals with the empty list.
  danceIndex = std::max(animIndex, 0);
  // With the song at hand the move is triggered without waiting for the routine. With the song
  // still coming, only TriggerDance may do it, or he would dance in silence.
  if (const auto dance = TakeNextDance(false); dance && PlayDanceSong(*dance)) animator->SetTrigger("Dance");
}

void MainController::HandleAction(SongStoreType type, int index) {
  if (type != SongStoreType::DanceMusic) return;
  // BeginDancing refuses while isDancing is set, so without this a song picked during a dance
  // would be ignored.
  StopDance();
  Dance(std::min(index, static_cast<int>(DailyItemManager::AllUnlockedDanceItems().size()) - 1));
}

void MainController::PlayDanceList() {
  // The empty list is tested first, so that it leaves isDancing and the animator as they were.
  if (danceSongItems.empty() || !BeginDancing(false)) return;
  if (!AssetManager::IsDanceDownloaded() || playlistIndex < 0) playlistIndex = 0;
  if (IsPlaylistEnd()) {
    AwardDanceMaster();
    playlistIndex = 0;
  }
  PlayerProfile::UpdateDanceCount(1);
  PlayDanceSong(*danceSongItems[playlistIndex]);
  // The index names the next dance from here on, so IsPlaylistEnd is already true while the last
  // one plays: of three, the last starts at 2 and leaves 3.
  ++playlistIndex;
  if (IsPlaylistEnd()) PlayerProfile::UpdateItemUseCount(DailyItemTypes::PlaylistDance, 1);
  StorePlaylistIndex();
}

// Once this returns true, a caller that finds no dance to play must call StopDance, or isDancing
// stays set and blocks both later dances and listening.
bool MainController::BeginDancing(bool endsTutorialStep) {
  if (isDancing) return false;
  if (CutSceneManager::instance->IsPlaying()) CutSceneManager::instance->StopCutScene();
  if (endsTutorialStep) ReportTutorialDance();
  StopListeningAndTalking();
  animator->SetBool("IsDancing", true);
  isDancing = true;
  return true;
}

std::shared_ptr<DailyItem> MainController::TakeNextDance(bool freeInPlaylist) {
  const auto dances = DailyItemManager::AllUnlockedDanceItems();
  if (dances.empty()) {
    StopDance();
    return nullptr;
  }
  if (danceIndex >= static_cast<int>(dances.size())) {
    AwardDanceMaster();
    danceIndex = 0;
  }
  const auto dance = dances[danceIndex];

  if (!PlayerProfile::ShouldShowTutorial()) {
    // A dance whose energy is -10 needs 10 in hand, and -10 is what UpdateEnergy gets. With too
    // little, the dance still goes ahead uncharged if freeInPlaylist is set and a list is playing;
    // otherwise it is refused.
    if (PlayerProfile::HasEnergyToPlay(std::abs(dance->Energy()))) {
      MessageBroker::Publish(Messages::HomeIpodTap);
      PlayerProfile::UpdateItemUseCount(dance->Id(), 1);
      PlayerProfile::UpdateEnergy(dance->Energy());
    } else if (!freeInPlaylist || !surroundings::IsPlayingList()) {
      PopupManager::Instance->ShowLowEnergyPopup("IpodTap");
      StopDance();
      return nullptr;
    }
  }
  // Reached only when the dance goes ahead, so a refused one is offered again next time.
  ++danceIndex;
  return dance;
}

bool MainController::PlayDanceSong(const DailyItem& dance) {
  animator->SetInteger("DanceAnim", dance.SortId());
  // An earlier routine may still be waiting for another song, and would trigger the wrong moment.
  StopRoutine("TriggerDance");
  // The moves are timed to the song: one that is still on its way (a page's songs come in the background) is waited
  // for as he stands, and the two start together once it is here.
  const bool here =
      SoundManager::instance->StateOf(SoundManager::DanceSongName(dance.SortId())) == engine::Arrivals::State::kHere;
  // The song is played from one place only: here when it has arrived, otherwise by the routine.
  StartRoutine("TriggerDance", TriggerDance(dance.SortId(), !here));
  if (here) SoundManager::PlayAudio("Dance", dance.SortId());
  return here;
}

engine::Routine MainController::TriggerDance(int index, bool withTheSong) {
  // The animator first has to see that the dance before this one has ended.
  co_await engine::NextFrame();
  using State = engine::Arrivals::State;
  const std::string song = SoundManager::DanceSongName(index);
  // When the caller plays the song itself, kHere skips both the waiting and the unreachable case.
  State state = withTheSong ? SoundManager::instance->StateOf(song) : State::kHere;
  while (state == State::kComing) {
    co_await engine::Seconds(0.25f);
    state = SoundManager::instance->StateOf(song);
  }
  if (state == State::kUnreachable) {
    GameSceneManager::Instance->ShowUnreachable();
    StopDance();
    co_return;
  }
  animator->SetTrigger("Dance");
  if (withTheSong) SoundManager::PlayAudio("Dance", index);
}

void MainController::StopDance() {
  animator->SetBool("IsDancing", false);
  StopRoutine("TriggerDance");
  // A trigger that the animator has not used yet would start the dance after it was stopped.
  animator->ResetTrigger("Dance");
  if (!isDancing) return;
  surroundings::StopSound();
  // Has to come before StartListeningTalking, which returns at once while isDancing is set.
  isDancing = false;
  CheckPlaylistEnd();
  StartListeningTalking();
}

void MainController::CheckPlaylistEnd() {
  if (surroundings::IsPlayingList() && IsPlaylistEnd()) {
    // Reset before publishing, so that whoever handles EndReached finds the playlist at its start.
    playlistIndex = 0;
    MessageBroker::Publish(Messages::EndReached);
  }
  StorePlaylistIndex();
}

void MainController::ResetSongIndex() {
  playlistIndex = 0;
  StorePlaylistIndex();
}

void MainController::StorePlaylistIndex() const {
  PlayerProfile::UpdatePlaylistIndex(DailyItemTypes::PlaylistDance, playlistIndex);
}

}  // namespace tollimo
