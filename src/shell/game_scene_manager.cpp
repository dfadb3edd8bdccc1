/*
 * Starts the main scene and lays out the heads-up display around its rooms. OnCreate publishes the
 * instance and raises the loading picture; OnStart subscribes the handlers, hides the rooms and
 * opens the first one. Two delayed calls end the start: UpdateGrid sizes the button row, then
 * HideLoadingScreen lets input in. The loading picture is shared with the code that waits for
 * rooms, pictures and popups, so it goes only when `awaitedRoom`, `awaitedFiles` and
 * `coveringPopups` are all clear.
 */
#include "shell/game_scene_manager.h"

#include <algorithm>
#include <utility>

#include "backend/tollimo_api.h"
#include "character/main_controller.h"
#include "content/rules/actions.h"
#include "engine/physics/collider.h"
#include "engine/scene/frame_loop.h"
#include "engine/tween/tweeners.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "framework/device/etcetera.h"
#include "framework/jobs/dispatcher.h"
#include "framework/scripting/game_script_manager.h"
#include "platform/web_analytics.h"
#include "profile/player_profile.h"
#include "profile/settings.h"
#include "services/gamehub/game_hub_manager.h"
#include "services/notifications/local_notification_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/hud/settings_scene_manager.h"
#include "shell/launch/game_initializer.h"
#include "shell/sound/sound_manager.h"
#include "shell/tutorial/speech_bubble.h"
#include "ui/song_store/song_store_script.h"

namespace tollimo {

void GameSceneManager::OnCreate() {
  Instance = this;
  GameScriptManager::Initialize();
  Dispatcher::Initialize();
  ShowTutorialPointer(false);
  if (auto* analytics = platform::WebAnalytics::Running()) analytics->StartSession();
  ShowLoadingScreen(true);
}

void GameSceneManager::OnStart() {
  // The row is laid out at 0.4, before the loading picture may go at 0.5, so that its buttons are
  // not seen to move.
  Invoke("HideLoadingScreen", 0.5f, &GameSceneManager::HideLoadingScreen);
  Invoke("UpdateGrid", 0.4f, &GameSceneManager::UpdateGrid);
  engine::FrameLoop::SetTargetFrameRate(60);
  RegisterPlayerHandler();
  GameInitializer::Instance->OnLocalNotificationReceived.Add(this, &GameSceneManager::HandleLocalNotificationReceived);
  TollimoApi::OnNewVersionAvailable.Add(this, &GameSceneManager::HandleOnNewVersionAvailable);
  TutorialBubble->BubbleShown.Add(this, &GameSceneManager::HandleTutorialBubbleShown);
  ReadSuggestionLimits();
  AssetManager::LoadGameAssets();
  ShowBackground(AssetManager::instance->GetBackgroundForRoom(RoomNames::Default));
  LightObject->Show();
  ListenToButtons();
  PointerTween = TutorialPointer->Get<engine::TweenPosition>();
  CheckAndClearFBCache();
  // Has to come before OpenFirstRoom, or it would hide the room that was just opened.
  DisableAllScenes();
  if (!PlayerProfile::ShouldShowTutorial() && PlayerProfile::IsGameHubConnected()) ShowLoginForGameHub();
  OpenFirstRoom();
  GameHubManager::GooglePlay().OnLogin.Add(this, &GameSceneManager::HandleGCOnLogin);
  Etcetera::EnableImmersiveMode();
  if (!PlayerProfile::ShouldShowTutorial()) {
    if (!PlayerProfile::ShowNotificationPopup()) SetUpOneSignal();
    CheckEnergyRefill();
  }
  ShowDownloadButton();
  ShowPlaylistButton();
}

// An item that is not found gives a limit of 0, which turns its suggestion off: CanShowFootball
// asks for `ballShwCnt < maxBallCnt`, and 0 < 0 is false. With a limit of 2 it passes at counts 0
// and 1, and stops at 2.
void GameSceneManager::ReadSuggestionLimits() {
  const auto limit = [](const char* itemId) {
    const auto item = ActionsManager::GetActionItem(ActionsManager::ActionName::PLAY, itemId);
    return item ? item->ShowCheck() : 0;
  };
  maxBoxCnt = limit(DailyItemTypes::PunchBox);
  maxWhistleCnt = limit(DailyItemTypes::WhistleBomb);
  maxBallCnt = limit(DailyItemTypes::TNT);
}

void GameSceneManager::ListenToButtons() {
  for (const ButtonRef& button : RowButtons()) button->OnClick.Add(this, &GameSceneManager::RoomButtonTapped);
  BedroomButton->OnClick.Add(this, &GameSceneManager::RoomButtonTapped);

  // These handlers take no argument, so each button is paired with its own. The room buttons above
  // share RoomButtonTapped, which is given the tapped object to tell them apart.
  const std::pair<ButtonRef, void (GameSceneManager::*)()> handlers[] = {
      {RainButton, &GameSceneManager::RainButtonTapped},
      {BirthdayButton, &GameSceneManager::BirthdayButtonTapped},
      {TravelButton, &GameSceneManager::TravelButtonTapped},
      {SkipButton, &GameSceneManager::SkipButtonTapped},
      {LearnButton, &GameSceneManager::LearnButtonTapped},
      {GameRoomButton, &GameSceneManager::GameRoomButtonTapped},
      {SpecialsOffersButton, &GameSceneManager::SpecialOffersButtonTapped},
      {CoinStoreButton, &GameSceneManager::CoinStoreButtonTapped},
      {FreeGiftButton, &GameSceneManager::FreeGiftButtonTapped},
      {RewardButton, &GameSceneManager::RewardButtonTapped},
      {DownloadButton, &GameSceneManager::DownloadButtonTapped},
      {PlayListButton, &GameSceneManager::PlaylistButtonTapped},
  };
  for (const auto& [button, handler] : handlers) button->OnClick.Add(this, handler);
}

void GameSceneManager::OpenFirstRoom() {
  // Taken in the tutorial too, or some later resume would follow it.
  const std::string tapped = LocalNotificationManager::GetNotificationData().value_or("");
  if (PlayerProfile::ShouldShowTutorial()) return GoToLivingRoom();

  HideTutorial();
  if (Etcetera::IsAnyPermissionDenied(Etcetera::Permissions::POPUP_PERMISSIONS)) ShowNotificationPopup(false);
  const auto reopenStoredRoom = [this] { HandleSceneChange(GetRoomNameForTutorialRoom(PlayerProfile::CurrentRoom())); };
  // A reminder's screen depends on the room behind it, so one that names no room gets the stored one first.
  if (tapped.starts_with('|')) reopenStoredRoom();
  if (!tapped.empty()) OpenReminder(tapped);
  // A room whose files are still coming is in `awaitedRoom` while `CurrentRoom` is still NoRoom,
  // so both are asked. Without the second test, a room that the reminder asked for would be
  // replaced by the stored one.
  if (CurrentRoom == RoomNames::NoRoom && awaitedRoom == RoomNames::NoRoom) reopenStoredRoom();
}

bool GameSceneManager::isLoading() const {
  // A popup that is still open when the scene goes may ask after the screen has gone.
  return !LoadingScreen || LoadingScreen->ActiveSelf();
}

void GameSceneManager::ShowLoadingScreen(bool value) { LoadingScreen->SetActive(value); }

void GameSceneManager::HideLoadingScreen() {
  // A room that the start opens may still be waiting for its files, behind the loading picture.
  ShowLoadingScreen(awaitedRoom != RoomNames::NoRoom || !awaitedFiles.empty() || coveringPopups);
  // Input, the greeting and listening start even when the picture stays up for a room that is
  // still coming.
  EnableInput();
  // Stopped first, so that a second call restarts the greeting rather than running two at once.
  StopRoutine("ShowWavingAtStart");
  StartRoutine("ShowWavingAtStart", ShowWavingAtStart());
  MainController::instance->Mute(!Settings::IsSoundFxOn());
  MainController::instance->StartListeningTalking();
}

engine::Routine GameSceneManager::ShowWavingAtStart() {
  co_await engine::Seconds(0.3f);
  const bool tutorial = PlayerProfile::ShouldShowTutorial();
  // Asked after the pause, so it goes by the room that is current by then. The tutorial greets in
  // whichever room it is; otherwise the bedroom and the music room get neither sound nor wave.
  if (!tutorial && (CurrentRoom == RoomNames::Bedroom || CurrentRoom == RoomNames::MusicRoom)) co_return;
  PlaySoundFX(tutorial ? SoundClips::Tollimo : SoundClips::Point);
  MainController::instance->ShowWaving(true, tutorial);
}

// The settings button is reached through another manager, so it is switched here to keep it in
// step with the bar.
void GameSceneManager::ShowTopHUD(bool value) {
  TopHUD->SetActive(value);
  SettingsSceneManager::Instance->m_SettingsButton->SetActive(value);
}

void GameSceneManager::ShowLivingRoomHUD(bool value) { TravelButton->SetActive(value); }

void GameSceneManager::UpdateGrid() {
  // A fifth of the window's width, less 100, in whole units, but never narrower than a button plus
  // 10. A window of 1100 gives 200, which a button of 180 leaves as it is; a window of 640 gives
  // 108, and a button of 120 raises that to 130.
  const int cell = (static_cast<int>(CommonHUDScrollView->Window().Size().x) - 100) / 5;
  const float buttonWidth = WardRobeButton->object().Get<engine::BoxCollider>()->size.x;
  CommonHUDGrid->cell_size.x = std::max(static_cast<float>(cell), buttonWidth + 10);

  // The grid levels its cells, and the current room's button is to stay risen.
  float& height = GetButtonForRoom(CurrentRoom)->object().position.y;
  // `height` refers to the button's own position, which Reposition may change, so the value has to
  // be copied before it.
  const float risen = height;
  CommonHUDGrid->Reposition();
  height = risen;
  CommonHUDScrollView->ResetPosition();

  // The tutorial starts with the row hidden, also after a new layout.
  if (PlayerProfile::ShouldShowTutorial()) ShowAllButtons(false);
  ShowPlaylistButton();
}

void GameSceneManager::HandleOnClippingMoved() {
  // First, because laying the row out moves it again.
  CommonHUDScrollView->OnClipMove.Remove(this, &GameSceneManager::HandleOnClippingMoved);
  UpdateGrid();
}

void GameSceneManager::HandleOnReposition() { CommonHUDGrid->object().position = engine::Vec3(0); }

void GameSceneManager::SetSpriteImage(engine::Object& go, const std::string& strImageName) {
  // Without a sprite to be found, nothing changes.
  if (const auto sprite = go.GetInChildren<engine::Sprite>()) sprite->SetPicture(strImageName);
}

void GameSceneManager::PlaySoundFX(const std::string& clipName) { SoundManager::instance->PlaySound(clipName); }

void GameSceneManager::ShowMusicStore(SongStoreType storeType) {
  const auto store = MusicStorePopup->Get<SongStoreScript>();
  // Asking for the store that is already open does nothing, so it does not close and reopen under
  // the player.
  if (store->ActiveSelf() && store->StoreType == storeType) return;
  store->Hide();
  // Set while the store is hidden, so that Show opens it with the new type, also when it was open
  // with another.
  store->StoreType = storeType;
  store->Show();
}

}  // namespace tollimo
