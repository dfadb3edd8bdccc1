/*
 * Turns taps into rhymes and lessons. Each path picks an item, asks PayForActivity, records the
 * use and hands the item to PlayItem; payment comes before the counting, so a refusal counts
 * nothing and plays nothing. The blocks and the music box each keep an index of whose turn it is,
 * and fetch their list of unlocked items anew at each tap, so the index is checked against the new
 * size before use. Plays during the tutorial skip part of the counting.
 */
#include "activities/counting/counting.h"
#include "content/daily_item.h"
#include "content/item_ids.h"
#include "content/rules/ftue_steps.h"
#include "engine/ui/button.h"
#include "framework/messaging/event_subscribe_messages.h"
#include "framework/messaging/message_broker.h"
#include "profile/player_profile.h"
#include "rooms/nursery/nursery.h"
#include "rooms/room_rules.h"
#include "rooms/tutorial_hints.h"
#include "shell/assets/asset_manager.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "shell/game_scene_manager.h"

namespace tollimo {
namespace {

namespace Item = DailyItemTypes;
using Event = EventSubscribeMessages;

// A playlist keeps the room busy even if no scene is running at that moment, so both are asked.
bool IsBusy() { return CutSceneManager::instance->IsPlaying() || GameSceneManager::Instance->isPlayingList; }

void ResetCount() { GameSceneManager::Instance->CountingObject->Get<Counting>()->ResetCount(); }

void StopPlaylistIfPlaying() {
  if (GameSceneManager::Instance->isPlayingList) GameSceneManager::Instance->StopPlaylist();
}

// Any id but the first three is counted as Italian, so a further language needs its own line above
// the last one.
void RecordLesson(const std::string& itemId) {
  const auto record = [](void (*count)(int), const char* language) {
    count(1);
    MessageBroker::Publish(Event::Nursery_Blocks_Tap, "LANG", language);
  };
  if (itemId == Item::Learn123Eng) return record(PlayerProfile::UpdateEngLearnCount, "English");
  if (itemId == Item::Learn123Hindi) return record(PlayerProfile::UpdateHinLearnCount, "Hindi");
  if (itemId == Item::Learn123French) return record(PlayerProfile::UpdateFrLearnCount, "French");
  record(PlayerProfile::UpdateItLearnCount, "Italian");
}

/// The rhymes from "IEP-311" to "IEP-317" lie with the outfits, and the others with the themes.
void ShowOnMusicBox(engine::Sprite& sprite, const DailyItem& rhyme) {
  // Text is compared letter by letter, which agrees with the order of the numbers only while the
  // ids are equally long: "IEP-3115" would fall inside the range too.
  const bool withTheOutfits = rhyme.Id() >= "IEP-311" && rhyme.Id() <= "IEP-317";
  ShowFrom(withTheOutfits ? &AssetManager::CharacterAtlas : &AssetManager::BathroomAtlas, sprite, rhyme.Image());
}

}  // namespace

void NurseryScene::ListenToButtons() {
  MusicBoxButton->OnClick.Add(this, &NurseryScene::MusicBoxButtonTapped);
  LearnButton->OnClick.Add(this, &NurseryScene::LearnButtonTapped);
  StarButton->OnClick.Add(this, &NurseryScene::StarButtonTapped);
  SpiderButton->OnClick.Add(this, &NurseryScene::SpiderButtonTapped);
  SheepButton->OnClick.Add(this, &NurseryScene::SheepButtonTapped);
  LondonButton->OnClick.Add(this, &NurseryScene::LondonButtonTapped);
  MulberryButton->OnClick.Add(this, &NurseryScene::MulberryButtonTapped);
  OneTwoThreeButton->OnClick.Add(this, &NurseryScene::OneTwoButtonTapped);
  AddRhymeButtonListener();
}

void NurseryScene::AddRhymeButtonListener() {
  for (const auto& rhyme : RhymeButtons) {
    rhyme->object().Get<engine::Button>()->OnClick.AddOnce(this, &NurseryScene::PlayRhymeButtonTapped);
  }
}

// A rhyme of the child's choice.

void NurseryScene::StarButtonTapped() { PlaySingleRhyme(Item::NurseryTwinkle, "NurseryStarTap", Event::Star_Tap); }

void NurseryScene::SpiderButtonTapped() {
  // OnShow hides the button without the download, but a suggestion reaches this through UseItem as
  // well, so it is checked again.
  if (!AssetManager::IsNurseryClipsDownloaded()) return;
  PlaySingleRhyme(Item::NurseryItsy, "NurserySpiderTap", Event::Spider_Tap);
}

void NurseryScene::SheepButtonTapped() {
  if (!AssetManager::IsNurseryClipsDownloaded()) return;
  PlaySingleRhyme(Item::NurseryBaBa, "NurserySheepTap", Event::Sheep_Tap);
}

void NurseryScene::LondonButtonTapped() { PlaySingleRhyme(Item::NurseryLondon, "NurseryLondonTap"); }

void NurseryScene::MulberryButtonTapped() { PlaySingleRhyme(Item::NurseryMulberry, "NurseryMulberryTap"); }

void NurseryScene::OneTwoButtonTapped() { PlaySingleRhyme(Item::NurseryOneTwo, "NurseryOneTwoTap"); }

void NurseryScene::PlayRhymeButtonTapped(engine::Object& button) {
  const auto named = button.Get<PlayCutsceneButton>();
  const auto rhyme = named ? DailyItemManager::GetDailyItem(named->m_CutsceneId) : nullptr;
  // A button without an id, or an id without an item, ends here before any payment.
  if (rhyme) PlaySingleRhyme(rhyme->Id(), "Nursery" + rhyme->Description());
}

void NurseryScene::PlaySingleRhyme(const std::string& itemId, const std::string& via, const char* path) {
  const auto rhyme = DailyItemManager::GetDailyItem(itemId);
  // Payment stands last on purpose: the conditions are tried in order, so a busy room, an unknown
  // id or a locked rhyme costs nothing.
  if (IsBusy() || !rhyme || !rhyme->IsUnlocked() || !PayForActivity(*rhyme, via)) return;
  if (!PlayerProfile::ShouldShowTutorial()) {
    PlayerProfile::UpdateOtherRhymeCount(1);
    if (path) MessageBroker::Publish(path);
  }
  ResetCount();
  PlayItem(*rhyme);
}

// The blocks.

void NurseryScene::LearnButtonTapped() {
  if (IsBusy() || !AssetManager::IsLearnDownloaded()) return;
  LearnItems = DailyItemManager::AllUnlockedLearnItems();
  if (LearnItems.empty()) return;
  // The new list may be shorter than the last one: an index of 3 with two lessons would read past
  // the end.
  if (CurrentLearnIndex >= LearnItems.size()) CurrentLearnIndex = 0;
  const auto lesson = LearnItems[CurrentLearnIndex];
  if (!PayForActivity(*lesson, "NurseryBlockTap")) return;

  if (!PlayerProfile::ShouldShowTutorial()) RecordLesson(lesson->Id());
  ResetCount();
  PlayItem(*lesson);
  // With four lessons the turn goes 0, 1, 2, 3 and back to 0. The return on an empty list also
  // keeps this from dividing by zero.
  CurrentLearnIndex = (CurrentLearnIndex + 1) % LearnItems.size();
}

// The music box.

void NurseryScene::MusicBoxButtonTapped() {
  if (!IsBusy()) PlayRhymes();
}

void NurseryScene::PlayRhymes() {
  // Kept in a member because IsNurseryRhyme looks here, when a scene ends, for rhymes known only
  // by their id.
  NurseryRhymeItems = DailyItemManager::AllUnlockedNurseryItems();
  // True for an empty list as well, as 0 >= 0, so a running playlist is stopped before the return
  // below.
  if (CurrentNurseryIndex >= NurseryRhymeItems->size()) {
    CurrentNurseryIndex = 0;
    StopPlaylistIfPlaying();
  }
  if (NurseryRhymeItems->empty()) return;
  const auto rhyme = (*NurseryRhymeItems)[CurrentNurseryIndex];
  // The index has not moved on yet, so the next tap offers the same rhyme.
  if (!PayForActivity(*rhyme, "NurseryMusicBoxTap")) return StopPlaylistIfPlaying();

  if (!PlayerProfile::ShouldShowTutorial()) {
    ShowMusicPlayingFX(true);
    PlayerProfile::UpdateItemUseCount(rhyme->Id(), 1);
  }
  PlayerProfile::UpdateMusicBoxRhymeCount(1);
  MessageBroker::Publish(Event::Nursery_MusicBox_Tap);
  PlayItem(*rhyme);

  CurrentNurseryIndex = (CurrentNurseryIndex + 1) % NurseryRhymeItems->size();
  // The index already points at the next rhyme. Its picture is set now but hidden, and
  // HandleCutSceneFinished shows it when this song ends.
  ShowOnMusicBox(*MusicBoxIconSprite, *(*NurseryRhymeItems)[CurrentNurseryIndex]);
  MusicBoxIconSprite->Hide();
  ReportTutorialAction("play", FTUERoomValues::Nursery);
}

void NurseryScene::UpdateMusicBox() {
  const Items rhymes = DailyItemManager::AllUnlockedNurseryItems();
  // A hidden icon belongs to a song from the box that is still playing, and PlayRhymes has already
  // given it its next picture.
  if (!MusicBoxIconSprite->ActiveSelf() || rhymes.empty()) return;
  // An index past the end shows the first rhyme without being changed; PlayRhymes wraps it the
  // same way at the next tap, so picture and song agree.
  ShowOnMusicBox(*MusicBoxIconSprite, *rhymes[CurrentNurseryIndex < rhymes.size() ? CurrentNurseryIndex : 0]);
}

}  // namespace tollimo
