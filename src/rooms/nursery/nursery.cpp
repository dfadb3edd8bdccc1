/*
 * Runs the nursery: shows and hides its buttons, turns an item into a cutscene and reacts when one
 * ends. Taps and the playlist both reach PlayItem, and the manager's finish event returns to
 * HandleCutSceneFinished, which starts the next rhyme while a playlist is running. Playlist start,
 * stop and end arrive as messages, and are ignored unless the room is live. The index of the next
 * playlist rhyme is stored in the profile, so that the list can go on from there on a later visit.
 */
#include "rooms/nursery/nursery.h"

#include <algorithm>

#include "character/main_controller.h"
#include "character/suggestions/thought_bubble_script.h"
#include "content/daily_item.h"
#include "content/item_ids.h"
#include "content/rules/ftue_steps.h"
#include "engine/render/label.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "framework/messaging/message_broker.h"
#include "profile/player_profile.h"
#include "rooms/room_rules.h"
#include "rooms/tutorial_hints.h"
#include "shell/assets/asset_manager.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "shell/game_scene_manager.h"
#include "shell/tutorial/tutorial_handler.h"
#include "ui/popup_manager/popup_manager.h"
#include "ui/tween_sequences/tween_loop_sequence.h"

namespace tollimo {
namespace {

namespace Item = DailyItemTypes;

/// Between rhymes he stands a step back, among the cubbies; a rhyme's scenery is made for his full size.
constexpr float kAmongTheCubbies = 0.8f;

// The size he should have, not the one he has: OnLateFrame moves him towards it.
float StanceNow() { return CutSceneManager::instance->IsPlaying() ? 1 : kAmongTheCubbies; }

struct Act {
  const char* itemId;
  CutSceneType scene = CutSceneType::None;
};

// An item id should stand here once, as GetCutSceneForId takes the first match. Entries without a
// scene keep `None`, which tells PlayItem to pass on the item's id instead.
constexpr Act kActs[] = {
    {Item::NurseryTwinkle, CutSceneType::NurseryTwinkle},
    {Item::NurseryItsy, CutSceneType::NurseryIncy},
    {Item::NurseryBaBa, CutSceneType::NurseryBaBaBlackSheep},
    {Item::Learn123Eng, CutSceneType::CountingEnglish},
    {Item::Learn123Hindi, CutSceneType::CountingHindi},
    {Item::Learn123French, CutSceneType::CountingFrench},
    {Item::Learn123Italian, CutSceneType::CountingItalian},
    {Item::NurseryLondon, CutSceneType::NurseryLondon},
    {Item::NurseryMulberry, CutSceneType::NurseryMulberry},
    {Item::NurseryOneTwo, CutSceneType::NurseryOneTwo},
    {Item::NurseryABC},
    {Item::NurseryOldMcd},
    {Item::NurseryRowRow},
    {Item::NurseryMonkey},
    {Item::NurseryMary},
    {Item::NurseryFinger},
    {Item::NurseryHead},
};

// `None` is ruled out first because seven acts carry it; without that, any scene played by id
// would pass for a nursery rhyme.
bool IsNurseryType(CutSceneType type) {
  return type != CutSceneType::None &&
         std::count_if(std::begin(kActs), std::end(kActs), [&](const Act& act) { return act.scene == type; }) > 0;
}

}  // namespace

void NurseryScene::OnCreate() {
  ListenToButtons();
  CutSceneManager::instance->OnCutSceneFinished.Add(
      this, [this](CutSceneType type, GameMessageType, const std::string& id) { HandleCutSceneFinished(type, id); });
  AllRhymes = DailyItemManager::AllNurseryItems();
  // A negative index would slip past IsPlaylistEnd and read before the start of the list. One that
  // is too large is dealt with in PlayPlaylist.
  playlistIndex = std::max(PlayerProfile::NurseryPlayListIndex(), 0);
  ListenToPlaylist();
  MessageBroker::Subscribe(Messages::AppNewUnlocked, this, [this] {
    if (IsLive()) UpdateMusicBox();
  });
}

void NurseryScene::OnShow() {
  // During the tutorial the buttons below are hidden; the star and the music box are not switched
  // here.
  const bool open = !PlayerProfile::ShouldShowTutorial();
  LearnButton->SetActive(open && AssetManager::IsFeatureDownloaded("learn"));
  for (const ButtonRef& button : {SheepButton, SpiderButton}) {
    button->SetActive(open && AssetManager::IsFeatureDownloaded("nursery"));
  }
  for (const ButtonRef& button : {LondonButton, OneTwoThreeButton, MulberryButton}) button->SetActive(open);
  ShowRhymeButtons(open);
  // The rhymes' wiggles are in this sequence too, so without the learning download they rest along
  // with the blocks.
  tweenSeq->SetEnabled(LearnButton->ActiveSelf());
  MainController::instance->StopListeningAndTalking();
  UpdateMusicBox();
  // Its usual place is on the shelf of rhymes.
  PlaceThoughtBubble(*PopupManager::Instance->ThoughtBubble, true);
  MainController::instance->object().SetScale(StanceNow());
  // OnHide cancels this if the child leaves sooner.
  Invoke("ShowTutorial", 0.2f, &NurseryScene::ShowTutorial);
}

// The cubbies of rhymes stand close on each side of him, and at his full size his hands lie over the lowest ones: he
// comes forward for each rhyme, and steps back when it ends.
void NurseryScene::OnLateFrame() {
  constexpr float kStepsInASecond = 2.5f;
  engine::Object& boy = MainController::instance->object();
  // The gap of 0.2 times 2.5 makes 0.5 of scale a second, so the whole step takes 0.4 seconds at
  // any frame rate.
  const float step = kStepsInASecond * (1 - kAmongTheCubbies) * engine::Clock::DeltaTime();
  // Clamping what is left lands him exactly on the target: at 0.99 with a step of 0.05 he grows by
  // 0.01, not past 1.
  boy.SetScale(boy.scale.x + std::clamp(StanceNow() - boy.scale.x, -step, step));
}

void NurseryScene::OnHide() {
  // He is shared with other rooms, and must not carry this room's smaller size out with him.
  MainController::instance->object().SetScale(1);
  if (IsSceneEnding(*this)) return;
  PlaceThoughtBubble(*PopupManager::Instance->ThoughtBubble, false);
  CancelInvoke();
  ShowMusicPlayingFX(false);
  NuseryLabel->Hide();
  tweenSeq->SetEnabled(false);
  ShowRhymeButtons(false);
  StorePlaylistIndex();
  // Only a running playlist is stopped here; a rhyme played singly gets no StopCutScene from this
  // method.
  if (!GameSceneManager::Instance->isPlayingList) return;
  GameSceneManager::Instance->StopPlaylist();
  CutSceneManager::instance->StopCutScene();
}

void NurseryScene::ShowRhymeButtons(bool value) {
  for (const auto& button : RhymeButtons) button->SetActive(value);
}

void NurseryScene::ShowTutorial() {
  const auto subStep = TutorialSubStep("play");
  if (!subStep || subStep->Sequence() != 1) return;
  const engine::Vec3 above = MusicBoxButton->object().WorldPosition() + engine::Vec3(0, 0.2f, 0);
  GameSceneManager::Instance->UpdatePointerForSubStep(above, true);
}

// Goes through the tap handlers, so the same checks and payment apply as to a finger. An id other
// than these seven does nothing.
void NurseryScene::UseItem(const std::string& itemId, const std::string&) {
  if (itemId == Item::NurseryTwinkle) StarButtonTapped();
  if (itemId == Item::NurseryItsy) SpiderButtonTapped();
  if (itemId == Item::NurseryBaBa) SheepButtonTapped();
  for (const char* lesson : {Item::Learn123Eng, Item::Learn123Hindi, Item::Learn123French, Item::Learn123Italian}) {
    if (itemId == lesson) LearnButtonTapped();
  }
}

// The scenes.

CutSceneType NurseryScene::GetCutSceneForId(const std::string& itemId) {
  const Act* act =
      std::find_if(std::begin(kActs), std::end(kActs), [&](const Act& each) { return itemId == each.itemId; });
  return act != std::end(kActs) ? act->scene : CutSceneType::NurseryTwinkle;
}

bool NurseryScene::IsNurseryRhyme(const std::string& id) const {
  return !id.empty() && NurseryRhymeItems &&
         std::any_of(NurseryRhymeItems->begin(), NurseryRhymeItems->end(),
                     [&](const auto& rhyme) { return rhyme->Id() == id; });
}

void NurseryScene::PlayItem(const DailyItem& item) {
  CutSceneManager& scenes = *CutSceneManager::instance;
  const CutSceneType type = GetCutSceneForId(item.Id());
  type == CutSceneType::None ? scenes.PlayCutScene(item.Id()) : scenes.PlayCutScene(type);
  NuseryLabel->SetText(item.Name());
  NuseryLabel->Show();
}

void NurseryScene::HandleCutSceneFinished(CutSceneType cType, const std::string& cId) {
  // PlayRhymes hides the icon for the length of the song. It comes back before the live check, so
  // that leaving the room mid-song cannot leave it hidden.
  MusicBoxIconSprite->Show();
  if (!IsLive()) return;
  // Scenes with a type of their own are known by it, the others by their id.
  if (IsNurseryType(cType) || IsNurseryRhyme(cId)) RhymeFinished();
  NuseryLabel->Hide();

  if (GameSceneManager::Instance->isPlayingList) {
    // The index was moved on when the rhyme started: after the last of five it is already 5, and
    // the list is over.
    if (IsPlaylistEnd()) {
      MessageBroker::Publish(Messages::EndReached);
      playlistIndex = 0;
      StorePlaylistIndex();
    } else {
      PlayPlaylist();
    }
  }
  // The room's own subscriber answers this with UpdateMusicBox, which skips a hidden icon; that is
  // one more reason to show the icon first.
  MessageBroker::Publish(Messages::AppNewUnlocked);
}

void NurseryScene::RhymeFinished() {
  ShowMusicPlayingFX(false);
  if (TutorialStep("play", FTUERoomValues::Nursery)) TutorialHandler::Instance->UpdateTutorial();
  LearnItems = DailyItemManager::AllLearnItems();
  MainController::instance->ChangeScene();
}

// The playlist.

void NurseryScene::ListenToPlaylist() {
  MessageBroker::Subscribe(Messages::PlaylistStart, this, [this] {
    if (IsLive()) PlayPlaylist();
  });
  MessageBroker::Subscribe(Messages::PlaylistStop, this, [this] {
    if (!IsLive()) return;
    CutSceneManager::instance->StopCutScene();
    MainController::instance->ChangeScene();
    NuseryLabel->Hide();
    // Stopping during the last rhyme also counts as reaching the end, since the index has already
    // passed it.
    if (IsPlaylistEnd()) {
      playlistIndex = 0;
      MessageBroker::Publish(Messages::EndReached);
    }
    StorePlaylistIndex();
  });
  MessageBroker::Subscribe(Messages::EndReached, this, [this] {
    if (!IsLive()) return;
    GameSceneManager::Instance->StopPlaylist();
    CutSceneManager::instance->StopCutScene();
    NuseryLabel->Hide();
  });
}

void NurseryScene::PlayPlaylist() {
  // An empty list also counts as ended, so without this the index would become 0 and the read
  // below would go past the end.
  if (AllRhymes.empty()) return GameSceneManager::Instance->StopPlaylist();
  if (IsPlaylistEnd()) playlistIndex = 0;
  PlayItem(*AllRhymes[playlistIndex++]);
  // The use is counted as the last rhyme starts, not when it finishes.
  if (IsPlaylistEnd()) PlayerProfile::UpdateItemUseCount(Item::PlaylistRhyme, 1);
  StorePlaylistIndex();
}

void NurseryScene::StorePlaylistIndex() const {
  PlayerProfile::UpdatePlaylistIndex(Item::PlaylistRhyme, playlistIndex);
}

}  // namespace tollimo
