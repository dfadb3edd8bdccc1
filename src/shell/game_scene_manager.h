#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "shell/cutscenes/cut_scene_type.h"
#include "shell/room_names.h"

namespace engine {
class Animator;
class Button;
class Grid;
class Label;
class ScrollView;
class Sprite;
class Texture;
template <class T>
class ValueTweener;
}  // namespace engine

namespace platform {
struct PushMessage;
}

namespace tollimo {

class FTUEStep;
class GameElement;
class GameTheme;
class JsonObject;
class SpeechBubble;
class TravelLocation;
struct BackgroundImage;
enum class PurchaseStatus;
enum class SongStoreType;

/// Runs the main scene: it holds the rooms and the heads-up display, switches from room to room, and answers the
/// buttons around them. It has no work per frame. Each group of operations below is in a file of its own,
/// game_scene_manager_<group>.cpp.
class GameSceneManager final : public engine::Component {
  using ObjectRef = engine::Handle<engine::Object>;
  using ButtonRef = engine::Handle<engine::Button>;

 public:
  static inline engine::Handle<GameSceneManager> Instance;

  // The rooms. All but the current one are hidden. `KitchenScene` holds the house's `Kitchen`, not the counted
  // kitchen's component of that name, and `GameRoom` the playground.
  ObjectRef LivingRoom, KitchenScene, WashroomScene, BedroomScene, WardRobeScene, MusicRoom, TravelRoom, Nursery;
  ObjectRef DiwaliRoom, BirthdayRoom, RainRoom, ChristmasRoom, RepublicRoom, NewYearRoom, HoliRoom, GameRoom;
  engine::Handle<engine::Sprite> BG;
  ObjectRef LightObject, SplashFX, CountingObject;

  // The heads-up display.
  ObjectRef CommonHUD, TopHUD, EnergyBar, LoadingScreen, TransitionScreen, TransitionEffect;
  engine::Handle<engine::ScrollView> CommonHUDScrollView;
  engine::Handle<engine::Grid> CommonHUDGrid;
  /// The `label` of a room button that shows a need is its percent label. `RainButton` shows Holi, and leads there.
  ButtonRef LivingroomButton, KitchenButton, WashroomButton, BedroomButton, WardRobeButton, MusicRoomButton;
  ButtonRef NurseryButton, RainButton, BirthdayButton, GameRoomButton, TravelButton, SkipButton, SpecialsOffersButton;
  ButtonRef CoinStoreButton, FreeGiftButton, RewardButton, LearnButton, DownloadButton, PlayListButton;
  engine::Handle<engine::Label> SpecialsOffersTimerLabel;
  /// Where the playlist button stands in the music room.
  ObjectRef MusicRoomPlaylistHolder;

  // The popups and panels that it opens.
  ObjectRef TravelPopup, MusicStorePopup, GamePopup, NotificationPopup, PackagePopup, CoinStorePanel, FreeGiftPanel;
  ObjectRef NamePopup;

  // The tutorial.
  engine::Handle<SpeechBubble> TutorialBubble;
  ObjectRef TutorialPointer;
  engine::Handle<engine::ValueTweener<engine::Vec3>> PointerTween;

  // The two faces of the reward button. The mystery box is shown and hidden through its parent.
  engine::Handle<engine::Sprite> Mysterybox;
  ObjectRef Punchbox;
  engine::Handle<engine::Animator> PunchboxAnimatorRef;
  engine::Vec3 BoxRotateAmount{5}, BoxPosAmount{0.1f};
  float BoxShakeSpeed = 1;
  int maxBoxCnt = 0, maxWhistleCnt = 0, maxBallCnt = 0;
  int boxShwCnt = 0, whistleShwCnt = 0, ballShwCnt = 0;

  RoomNames CurrentRoom = RoomNames::NoRoom;
  /// The place shown while the current room is `Travel`.
  std::shared_ptr<TravelLocation> CurrentLocation;
  /// Raised at the end of every switch, also one to the same room.
  engine::Event<RoomNames> OnSceneChange;
  /// Off behind the loading screen, and for a moment after each tap on a room button.
  bool isInputEnabled = false;
  bool isOneSignalInitialized = false, isSharing = false, isTutorialSkipped = false, isPlayingVideo = false;
  bool isPlayingList = false, playlistLock = false, showOfferTimerCountdown = false;

  // Start-up and the heads-up display.
  bool isLoading() const;
  void ShowLoadingScreen(bool value);
  /// Also lets input in, and has Tollimo greet the child.
  void HideLoadingScreen();
  void EnableInput() { isInputEnabled = true; }
  void ShowTopHUD(bool value);
  void ShowLivingRoomHUD(bool value);
  void UpdateGrid();
  void HandleOnClippingMoved();
  void HandleOnReposition();
  static void SetSpriteImage(engine::Object& go, const std::string& strImageName);
  void PlaySoundFX(const std::string& clipName);
  void ShowMusicStore(SongStoreType storeType);

  // Accounts.
  /// Gives the player's id to analytics, crash reports and deep links.
  void RegisterPlayerHandler();
  void HandleOnNewVersionAvailable(const std::string& msg, const std::string& imgURL);
  void OnUpdateAppTap(const std::string& buttonName);
  void ShowLoginForGameHub();
  void HandleGCOnLogin(bool success, const std::string& message);
  void CheckAndClearFBCache();

  // Rooms.
  /// Shows that room in place of the one shown, letting go of what only the one left showed: what it shows now, or
  /// what the caller found it showing before it began to change what the room shows.
  void HandleSceneChange(RoomNames room, std::optional<std::vector<std::shared_ptr<engine::Texture>>> left = {});
  /// Asks for the pictures of the rooms that the row's buttons lead to from here to be read ahead; or, for a popup
  /// that leads elsewhere, of the rooms that it leads to in their stead.
  void ExpectNextRooms(const std::vector<RoomNames>& instead = {});
  /// What a room shows as it opens: its background, and the pictures of its scene that are not hidden.
  std::vector<std::shared_ptr<engine::Texture>> PicturesOfRoom(RoomNames room) const;
  /// What a tap in this room shows over it: the mystery boxes that its reward opens.
  std::vector<std::shared_ptr<engine::Texture>> PicturesOpenedHere() const;
  /// True when the files of a room are there to be read. Otherwise it waits for them behind Tollimo's loading
  /// picture, and opens the room by itself once they have come; or, when they cannot come now, says so in a picture
  /// and stays where it was.
  bool HasArrived(RoomNames room);
  /// Does what draws these pictures once their files are there to be read: at once when they are; otherwise it waits
  /// for them behind Tollimo's loading picture, as a room does, and does it by itself once they have come; or, when
  /// they cannot come now, does `instead`, says so in a picture and stays where it was. What is asked for while it
  /// waits takes the place of what was waited for, whose `instead` is done.
  void OnceHere(const std::vector<std::shared_ptr<engine::Texture>>& pictures, std::function<void()> deed,
                std::function<void()> instead = {});
  /// Shows a popup (by `show`, or as an object) with the loading picture over it while any picture that it shows has
  /// not come, for as long as it is open; when one cannot come, it is closed again and says so (ShowUnreachable), and
  /// `cutOff` is done in place of what its closing would have done.
  void ShowWhole(engine::Object& popup, const std::function<void()>& show = {}, std::function<void()> cutOff = {});
  /// A background's picture, with its wider one where the window shows it.
  static std::vector<std::shared_ptr<engine::Texture>> PicturesOfBackground(const BackgroundImage* background);
  /// The pictures of a scene's sprites that are not hidden below it, whether the scene itself is shown or not.
  static std::vector<std::shared_ptr<engine::Texture>> PicturesShownBy(const engine::Object& scene);
  /// While a room is waited for, what is to be done in it (an item that a reminder or a thought shows) is done once
  /// it has opened, and not if another room is asked for meanwhile or it cannot come: true then, false to do it now.
  bool DoneOnceOpen(std::function<void()> deed);
  void ShowUnreachable();
  void RoomButtonTapped(engine::Object& btn);
  /// The name that saves and analytics know the current room by. Most rooms entered from the living room count as it.
  std::string ViaRoom() const { return GetRoomForRoomName(CurrentRoom); }
  static std::string GetRoomForRoomName(RoomNames room);
  /// An unknown name gives the wardrobe.
  static RoomNames GetRoomNameForTutorialRoom(const std::string& roomName);
  ButtonRef GetButtonForRoom(RoomNames room) const;
  ButtonRef GetButtonForRoom(const std::string& roomName) const;
  RoomNames GetRoomForButton(const engine::Object& btn) const;
  void DisableAllScenes();
  void ResetButtons();
  /// The six buttons of the row, which the bedroom's is not among.
  void ShowAllButtons(bool value);
  void ShowHomeScreenButtons();
  void SetThemeBG(const std::shared_ptr<GameTheme>& theme);
  void LoadNewTheme();
  /// The playground's background, or the current room's own again.
  void ChangeToGameBG(bool value);
  void ShowTransitionScreen();
  void ResetTransitionScreen();
  void ResetRoomStates();

  // Entries: the ways into a room other than its button in the row.
  /// Takes a negative cost from the energy, or opens the low-energy popup and returns false.
  static bool PayEnergy(int cost, const std::string& origin);
  void BirthdayButtonTapped();
  /// Opens the Holi room, for the Republic Day room's energy, and reports the tap as the Republic Day room's.
  void RainButtonTapped();
  void TravelButtonTapped();
  void GameRoomButtonTapped();
  void LearnButtonTapped();
  void SkipButtonTapped();
  void ShareButtonTapped();
  void GameItemTapped(RoomNames room);
  void ShowBirthdayParty();
  void GameRoomSelected(const std::string& gameId);
  void StartFootballGame();
  void GoToTravelLocation(std::shared_ptr<TravelLocation> location);

  // Going to a room or an item by name. None of these costs energy.
  void GoToRoom(const std::string& roomName);
  /// Does not switch rooms, except to travel: call GoToRoom first.
  void GoToItem(const std::string& itemId, const std::string& roomName);
  void UseItem(const std::string& itemId, const std::string& roomName, const std::string& itemType);
  void GoToLivingRoom() { HandleSceneChange(RoomNames::Default); }
  void GoToNursery() { HandleSceneChange(RoomNames::Nursery); }
  void GoToOutfits() { HandleSceneChange(RoomNames::Wardrobe); }
  void GoToThemes();
  void GoToWardRobe(const std::shared_ptr<GameElement>& element);

  // The playlist.
  void PlaylistButtonTapped();
  /// For a room whose list has ended. It publishes nothing.
  void StopPlaylist();
  void ShowPlaylistButton();
  int PlaylistIndex() const;

  // Reminders, push messages and permissions.
  static std::string GetNotificationMessage(const std::string& room, const std::string& screen,
                                            const std::string& itemId);
  void SetUpGameRelatedNotifications();
  void SetEnergyRefilledNotification();
  void SetFreeMysteryBoxNotification();
  void SetSleepCompleteNotification();
  void CheckEnergyRefill();
  void SetUpOneSignal();
  void OneSignalIdsAvailable(const std::string& userId, const std::string& pushToken);
  void UpdateOneSignalToken();
  void HandleNotificationOpened(const platform::PushMessage& result);
  void HandleNotification(const std::string& message, const JsonObject& additionalData, bool isActive);
  void HandleLocalNotificationReceived(const JsonObject& data);
  void GoToScreen(const std::string& screenName);
  void ShowNotificationPopup(bool isNew);
  void AskNotificationPermissions(bool value);

  // The tutorial. Positions are in the interface's world space.
  void ShowTutorialStart();
  void ShowTutorial();
  void HideTutorial();
  void UpdatePointer();
  void UpdateSpeechBubble(FTUEStep& tutorialStep);
  void UpdatePointerForSubStep(engine::Vec3 itemPosition, bool ShouldDisplaceX, float angle = -24);
  void UpdatePointerForSubStep(engine::Vec3 itemPosition, bool ShouldDisplaceX, bool ShouldDisplaceY, float angle);
  void ShowTutorialPointer(bool value);
  void HandleTutorialBubbleShown();
  void OnTutorialActionDone(const std::string& actionName, const std::string& roomName);

  // Rewards and offers.
  void ShowRewardButton();
  void RewardButtonTapped();
  void PunchBoxTapped();
  void TapOnBox();
  void ShakePunchBox();
  void ResetPunchBox();
  void SetMysteryboxSkin();
  void CheckFreeMysteryBox();
  bool CanShowPunchBox() const { return Punchbox && Punchbox->ActiveSelf(); }
  bool CanShowFootball() const { return ballShwCnt < maxBallCnt; }
  bool CanShowWhistle() const { return whistleShwCnt < maxWhistleCnt; }
  static CutSceneType GetCutSceneForFootBall() { return CutSceneType::Football; }
  static CutSceneType GetCutSceneForWhistle() { return CutSceneType::Whistle; }
  void CheckForSpecialOffers();
  static void ShowTimeLeft(std::int64_t timeLeft, engine::Label& timerLabel);
  void SpecialOffersButtonTapped();
  void CoinStoreButtonTapped();
  void FreeGiftButtonTapped();
  void ShowGiftPanel();
  void ShowRateUs();
  void ShowDownloadButton();
  void DownloadButtonTapped();
  void HighlightPercentages();
  /// Shows the percent label of a room button for a while, and fades it.
  engine::Routine PercentAlpha(ButtonRef go);

  // Videos.
  void ShowVideoForCoins(int RequiredCoins, std::function<void(bool ended, PurchaseStatus status)> callback);
  void ShowVideoForEnergy();
  void PlayVideoForEnergy(std::function<void()> close);
  void CloseVideoPopup();

 private:
  struct RoomPlan;

  void OnCreate() override;
  void OnStart() override;
  void OnPause() override;
  void OnResume() override;
  void OnQuit() override;
  /// After everything that the first room switch uses.
  int StartOrder() const override { return 100; }

  void ListenToButtons();
  void ReadSuggestionLimits();
  void OpenFirstRoom();
  void OpenReminder(const std::string& tapData);
  /// Sets the room that the next start opens: the current one, if it is one that a start reopens.
  void RememberRoomToReopen();
  engine::Routine ShowWavingAtStart();
  engine::Routine WaitForRoom();
  /// The room that is waited for, to be opened once its files have come, and what is to be done in it then.
  RoomNames awaitedRoom = RoomNames::NoRoom;
  std::vector<std::function<void()>> deedsOnceOpen;
  engine::Routine WaitForPictures();
  /// The files that a popup or a theme waits for (OnceHere), and what is to be done once they have come.
  std::vector<std::string> awaitedFiles;
  std::function<void()> deedOnceHere, insteadOnceHere;
  /// The popups shown by ShowWhole that are still open, and whether the loading picture covers one of them.
  struct WatchedPopup {
    ObjectRef popup;
    std::function<void()> cutOff;
  };
  std::vector<WatchedPopup> watchedPopups;
  bool coveringPopups = false;
  void WatchPopups();
  engine::Routine WatchPopupsWhileOpen();
  void WearNewTheme();

  static std::span<const RoomPlan> RoomPlans();
  static bool HasPlaylist(RoomNames room);
  std::array<ButtonRef, 6> RowButtons() const;
  void FlashPercentage(ButtonRef button);
  void LeaveRoom();
  void EnterRoom(const RoomPlan& plan);
  void ShowTutorialOfRoom(RoomNames requested);
  ButtonRef ButtonNeededFor(const FTUEStep& step) const;
  void ShowButtonsOfRoom();
  void ShowBackground(const BackgroundImage* background);
  void ShowInWardrobe(const std::shared_ptr<GameElement>& element);
  void EnterForEnergy(RoomNames room, int setting, const std::string& origin);

  engine::Tween _punchBoxShake;
};

}  // namespace tollimo
