#include <algorithm>

#include "activities/ball_game/throw_simulation.h"
#include "character/main_controller.h"
#include "character/needs/sleep_handler.h"
#include "content/item_ids.h"
#include "content/rules/ftue_steps.h"
#include "content/travel_location.h"
#include "engine/render/canvas.h"
#include "engine/render/display.h"
#include "engine/render/pictures_ahead.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "profile/player_profile.h"
#include "rooms/living_room/living_room.h"
#include "rooms/playground/game_room_scene.h"
#include "rooms/travel/travel_popup_script.h"
#include "rooms/wardrobe/wardrobe_switcher.h"
#include "shell/assets/asset_manager.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "shell/game_scene_manager.h"
#include "shell/hud/settings_scene_manager.h"
#include "shell/sound/sound_manager.h"
#include "ui/mystery_box/mystery_box_select_script.h"
#include "ui/popup_manager/popup_manager.h"

namespace tollimo {
namespace {

using Room = RoomNames;

enum Trait : unsigned {
  kListens = 1,
  kFaceOnly = 2,
  kTouchable = 4,
  kShowsRow = 8,
  kButtonRises = 16,
  /// It serves a need, and the bedroom can be reached from it.
  kCare = 32,
};
constexpr unsigned kEveryday = kListens | kTouchable | kShowsRow;

BackgroundImage* BackgroundOf(Room room, const std::shared_ptr<TravelLocation>& location) {
  AssetManager& assets = *AssetManager::instance;
  switch (room) {
    case Room::Travel:
      return location ? assets.GetBackgroundForLocation(location->ShortName()) : nullptr;
    case Room::Holi:
      return assets.GetBackgroundForTheme(GameThemeType::HoliTheme);
    case Room::Xmas:
    case Room::NewYear:
      return assets.GetBackgroundForRoom(Room::Festival);
    default:
      return assets.GetBackgroundForRoom(room);
  }
}

}  // namespace

struct GameSceneManager::RoomPlan {
  Room room;
  ObjectRef GameSceneManager::*object;
  unsigned traits = 0;
  void (*countVisit)(int) = nullptr;

  bool Has(Trait trait) const { return traits & trait; }
};

std::span<const GameSceneManager::RoomPlan> GameSceneManager::RoomPlans() {
  using Self = GameSceneManager;
  static constexpr RoomPlan kPlans[] = {
      {Room::Default, &Self::LivingRoom, kEveryday | kButtonRises},
      {Room::Kitchen, &Self::KitchenScene, kEveryday | kButtonRises | kFaceOnly | kCare},
      {Room::Washroom, &Self::WashroomScene, kEveryday | kButtonRises | kFaceOnly | kCare},
      {Room::Bedroom, &Self::BedroomScene, kShowsRow | kCare},
      {Room::Wardrobe, &Self::WardRobeScene},
      {Room::MusicRoom, &Self::MusicRoom},
      {Room::Travel, &Self::TravelRoom, kEveryday},
      {Room::Nursery, &Self::Nursery, kEveryday | kButtonRises},
      {Room::Rain, &Self::RainRoom, kTouchable, PlayerProfile::UpdateRainCount},
      {Room::Birthday, &Self::BirthdayRoom},
      {Room::PlayGround, &Self::GameRoom},
      {Room::Festival, &Self::DiwaliRoom, kTouchable, PlayerProfile::UpdateDiwaliCount},
      {Room::Republic, &Self::RepublicRoom, 0, PlayerProfile::UpdateRepublicShowCount},
      {Room::Xmas, &Self::ChristmasRoom, 0, PlayerProfile::UpdateXmasCount},
      {Room::NewYear, &Self::NewYearRoom, 0, PlayerProfile::UpdateNewYrCount},
      {Room::Holi, &Self::HoliRoom, kListens | kTouchable},
  };
  return kPlans;
}

void GameSceneManager::HandleSceneChange(RoomNames room,
                                         std::optional<std::vector<std::shared_ptr<engine::Texture>>> left) {
  if (!HasArrived(room)) return;
  const auto plans = RoomPlans();
  const auto found =
      std::find_if(plans.begin(), plans.end(), [&](const RoomPlan& roomPlan) { return roomPlan.room == room; });
  const RoomPlan& plan = found != plans.end() ? *found : plans.front();
  MainController& tollimo = *MainController::instance;

  if (plan.Has(kCare) && !PlayerProfile::ShouldShowTutorial()) HighlightPercentages();
  if (!left) left = PicturesOfRoom(CurrentRoom);
  LeaveRoom();
  EnterRoom(plan);
  engine::Canvas::ForgetKept();
  engine::Texture::LetGoOfLeft(*left, PicturesOfRoom(CurrentRoom));
  const bool goToIdleState = CurrentRoom != Room::Bedroom && CurrentRoom != Room::Rain;
  tollimo.SceneChanged(plan.Has(kListens), plan.Has(kFaceOnly), plan.Has(kTouchable), goToIdleState);
  SoundManager::instance->StopSound();
  SleepHandler::Instance->UpdateLabel();
  ShowDownloadButton();
  ShowTutorialOfRoom(room);
  ShowButtonsOfRoom();
  OnSceneChange(CurrentRoom);

  if (CurrentRoom == Room::Rain) {
    CutSceneManager::instance->StopCutScene();
    CutSceneManager::instance->PlayCutScene(CutSceneType::Rain);
    SoundManager::instance->PlaySound(SoundClips::RainRain, false);
  } else {
    tollimo.ShowUmbrella(false);
  }
  ShowTopHUD(!PlayerProfile::ShouldShowTutorial() && CurrentRoom != Room::PlayGround);
  ShowPlaylistButton();
  ExpectNextRooms();
}

void GameSceneManager::ExpectNextRooms(const std::vector<RoomNames>& instead) {
  // This room first, whose pictures are about to be drawn: what has been read of them is kept for that. Then the rest
  // in the row's order, with the bedroom after the rooms that lead to it; each room's background first, and then what
  // its room shows as it opens: what is hidden in it may never be shown.
  constexpr Room kRow[] = {Room::Default, Room::Kitchen,   Room::Washroom, Room::Bedroom,
                           Room::Nursery, Room::MusicRoom, Room::Wardrobe};
  // A room that does not show the row leads only home, where the row's rooms are read once the child is back: read
  // from a festival, two steps away, they took a phone's browser a slice of nearly every frame that it played there,
  // and the games' popup, opened again at home, lets them go for the rooms that its cards lead to.
  constexpr Room kHome[] = {Room::Default};
  const auto plans = RoomPlans();
  const bool showsRow = std::any_of(plans.begin(), plans.end(), [this](const RoomPlan& plan) {
    return plan.room == CurrentRoom && plan.Has(kShowsRow);
  });
  std::vector<Room> rooms{CurrentRoom};
  for (const Room room : !instead.empty() ? std::span<const Room>(instead)
                         : showsRow       ? std::span<const Room>(kRow)
                                          : std::span<const Room>(kHome)) {
    if (room != CurrentRoom) rooms.push_back(room);
  }
  std::vector<std::shared_ptr<engine::Texture>> pictures;
  for (const Room room : rooms) {
    for (auto& picture : PicturesOfRoom(room)) pictures.push_back(std::move(picture));
    // What this room's buttons open comes before the rooms that it leads to: a popup or a rhyme opens over it in a
    // frame, where a room's button waits for its room.
    if (room == CurrentRoom && engine::PicturesAhead::Active()) {
      for (auto& picture : PicturesOpenedHere()) pictures.push_back(std::move(picture));
    }
  }
  engine::PicturesAhead::Expect(pictures);
}

std::vector<std::shared_ptr<engine::Texture>> GameSceneManager::PicturesOpenedHere() const {
  std::vector<std::shared_ptr<engine::Texture>> pictures;
  // The mystery boxes' backdrop fills the window as the reward opens them, and took the first frame of it over a
  // tenth of a second in a browser. The other popups draw pages of a few hundred pixels a side, which are read in
  // their first frames as before: read ahead in every room, they would hold the page's memory and a slice of each
  // frame until the first tap.
  const MysteryBoxSelectScript* boxes =
      PopupManager::Instance ? PopupManager::Instance->MysteryBoxSelectPanel.Get() : nullptr;
  if (RewardButton && boxes && RewardButton->ActiveInHierarchy()) {
    for (auto& picture : PicturesShownBy(boxes->object())) pictures.push_back(std::move(picture));
  }
  // A place's background fills the window as its row in the list of places is tapped, and is known only then: those
  // of the rows in view are read, from the top.
  const TravelPopupScript* places = TravelPopup ? TravelPopup->Get<TravelPopupScript>().Get() : nullptr;
  if (places && TravelPopup->ActiveInHierarchy()) {
    for (const auto& place : places->PlacesInView()) {
      for (auto& picture : PicturesOfBackground(BackgroundOf(Room::Travel, place)))
        pictures.push_back(std::move(picture));
    }
  }
  // The wardrobe's cards put an outfit on him as they are tapped, each in a few pages of his own pictures.
  if (CurrentRoom == Room::Wardrobe && WardRobeScene) {
    for (const auto& switcher : WardRobeScene->GetAllInChildren<WardRobeSwitcher>()) {
      for (auto& picture : switcher->PicturesNext()) pictures.push_back(std::move(picture));
    }
  }
  return pictures;
}

std::vector<std::shared_ptr<engine::Texture>> GameSceneManager::PicturesOfBackground(
    const BackgroundImage* background) {
  std::vector<std::shared_ptr<engine::Texture>> pictures;
  if (!background) return pictures;
  const std::string name = AssetManager::instance->PictureOf(background);
  pictures.push_back(engine::Texture::Named(name));
  // Where the window leaves room beside the canvas, the room's wider picture is drawn in the same frame.
  if (engine::Display::Current().HasRoomAround()) {
    if (auto wide = engine::Texture::Named(name + "_Wide")) pictures.push_back(std::move(wide));
  }
  return pictures;
}

std::vector<std::shared_ptr<engine::Texture>> GameSceneManager::PicturesShownBy(const engine::Object& scene) {
  std::vector<std::shared_ptr<engine::Texture>> pictures;
  for (const auto& sprite : scene.GetAllInChildren<engine::Sprite>()) {
    bool shown = true;
    for (const engine::Object* at = &sprite->object(); at && at != &scene && shown; at = at->Parent()) {
      shown = at->ActiveSelf();
    }
    if (shown) pictures.push_back(sprite->GetTexture());
  }
  return pictures;
}

std::vector<std::shared_ptr<engine::Texture>> GameSceneManager::PicturesOfRoom(RoomNames room) const {
  std::vector<std::shared_ptr<engine::Texture>> pictures = PicturesOfBackground(BackgroundOf(room, CurrentLocation));
  const auto plan =
      std::find_if(RoomPlans().begin(), RoomPlans().end(), [&](const RoomPlan& each) { return each.room == room; });
  if (plan == RoomPlans().end() || !(this->*plan->object)) return pictures;
  for (auto& picture : PicturesShownBy(*(this->*plan->object))) pictures.push_back(std::move(picture));
  // The ball game draws its own display over the playground, and the card of its winnings once it is over: the game
  // is not begun without them, which would end on a card with its coins left out.
  const auto playground = room == Room::PlayGround ? GameRoom->Get<GameRoomScene>() : nullptr;
  if (!playground || !playground->FootballGame) return pictures;
  const ThrowSimulation& game = *playground->FootballGame;
  for (const engine::Object* shown :
       {game.GameHUD.Get(), game.GameOverButton ? &game.GameOverButton->object() : nullptr}) {
    if (!shown) continue;
    for (auto& picture : PicturesShownBy(*shown)) pictures.push_back(std::move(picture));
  }
  return pictures;
}

void GameSceneManager::LeaveRoom() {
  if (isPlayingList) PlaylistButtonTapped();
  EnergyBar->Show();
  ShowRewardButton();
  for (const ButtonRef& button : {RainButton, BirthdayButton, GameRoomButton, FreeGiftButton}) button->Hide();
  MainController::instance->ShowPartyHat(false);
  PopupManager::Instance->HideThoughtBubble();
  CutSceneManager::instance->StopCutScene();
  MainController::instance->StopListeningAndTalking();
  DisableAllScenes();
  for (const ButtonRef& button : {BedroomButton, LearnButton, SpecialsOffersButton}) button->Hide();
  ResetButtons();
  ShowLivingRoomHUD(false);
  SettingsSceneManager::Instance->CloseSettings();
}

void GameSceneManager::EnterRoom(const RoomPlan& plan) {
  CurrentRoom = plan.room;
  CommonHUD->SetActive(plan.Has(kShowsRow));
  if (CurrentRoom == Room::Bedroom) {
    MainController::instance->SetEnterBedroomAnimation();
  } else {
    PlayerProfile::SetIsBedroomLightOff(false);
  }
  if (CurrentRoom == Room::MusicRoom) MainController::instance->IsPlayingInstrument = true;
  if (CurrentRoom == Room::Default) ShowLivingRoomHUD(true);
  if (plan.countVisit) plan.countVisit(1);

  const ButtonRef button = GetButtonForRoom(CurrentRoom);
  if (plan.Has(kCare)) {
    BedroomButton->Show();
    FlashPercentage(button);
  }
  if (plan.Has(kButtonRises)) {
    // Only the height is moved, so that the row may be laid out meanwhile.
    engine::Object& knob = button->object();
    engine::Tween::To(knob, 0.2f).Eased(engine::Ease::InOut).Each([&knob](float f) { knob.position.y = 10 * f; });
  }

  // Before the room shows, since a bedroom whose light is off darkens these.
  ShowBackground(BackgroundOf(CurrentRoom, CurrentLocation));
  LightObject->Show();
  if (this->*plan.object) (this->*plan.object)->Show();
}

void GameSceneManager::ShowTutorialOfRoom(RoomNames requested) {
  if (!PlayerProfile::ShouldShowTutorial()) {
    HideTutorial();
    PlayListButton->SetActive(HasPlaylist(requested));
    return ShowPlaylistButton();
  }
  ShowTopHUD(false);
  SkipButton->Show();
  // The first step waits for Tollimo's entrance.
  const auto step = FTUEStepManager::CurrentFTUEStep();
  if (!step || step->Sequence() == 1) return;
  ShowTutorial();
  if (CurrentRoom != GetRoomNameForTutorialRoom(step->Room())) ShowTutorialPointer(true);
}

void GameSceneManager::ShowButtonsOfRoom() {
  const bool tutorial = PlayerProfile::ShouldShowTutorial();
  const bool atHome = !tutorial && CurrentRoom == Room::Default;
  if (atHome || (!tutorial && CurrentRoom == Room::Travel)) {
    PlayerProfile::UpdateRewardViewCounter(1);
    ShowRewardButton();
    SetMysteryboxSkin();
    if (atHome) CheckForSpecialOffers();
  } else {
    RewardButton->Hide();
    SpecialsOffersButton->Hide();
  }
  for (const ButtonRef& button : {TravelButton, RainButton, GameRoomButton}) button->SetActive(atHome);
}

void GameSceneManager::ShowHomeScreenButtons() {
  const bool atHome = CurrentRoom == Room::Default;
  for (const ButtonRef& button : {TravelButton, RainButton, GameRoomButton}) button->SetActive(atHome);
  if (atHome) CheckForSpecialOffers();
  ShowDownloadButton();
  PlayListButton->SetActive(HasPlaylist(CurrentRoom));
  ShowPlaylistButton();
}

void GameSceneManager::DisableAllScenes() {
  for (const RoomPlan& plan : RoomPlans()) {
    if (this->*plan.object) (this->*plan.object)->Hide();
  }
}

void GameSceneManager::ResetRoomStates() {
  MainController& tollimo = *MainController::instance;
  tollimo.StopSleepAnimation();
  tollimo.StopXylo();
  tollimo.StopPiano();
  tollimo.ShowWashing(false);
  tollimo.isWashing = false;
  if (ThrowSimulation::Instance) ThrowSimulation::Instance->Hide();
}

void GameSceneManager::ShowBackground(const BackgroundImage* background) {
  // A room that is still open when the game closes asks for its background after the picture has gone.
  if (!BG) return;
  BG->SetPicture(AssetManager::instance->PictureOf(background));
  BG->SetColor(engine::Color::Hex(0xFFFFFF));
}

void GameSceneManager::SetThemeBG(const std::shared_ptr<GameTheme>& theme) {
  ShowBackground(AssetManager::instance->GetBackgroundForRoomAndTheme(CurrentRoom, theme));
}

void GameSceneManager::ChangeToGameBG(bool value) {
  ShowBackground(BackgroundOf(value ? Room::PlayGround : CurrentRoom, CurrentLocation));
}

void GameSceneManager::LoadNewTheme() {
  // A theme can be won on a trip, whose background is the place's in every theme. One bought in place may not have
  // come yet: the room keeps its old look until it has.
  OnceHere(PicturesOfBackground(BackgroundOf(CurrentRoom, CurrentLocation)), [this] { WearNewTheme(); });
}

void GameSceneManager::WearNewTheme() {
  LivingRoom->Get<LivingRoomScene>()->OnTutorialHidden();
  ShowBackground(BackgroundOf(CurrentRoom, CurrentLocation));
  SpecialsOffersButton->Hide();
  ShowRewardButton();
  for (const ButtonRef& button : {RainButton, TravelButton}) button->SetActive(CurrentRoom == Room::Default);
  SetMysteryboxSkin();
  PlayListButton->SetActive(HasPlaylist(CurrentRoom));
  ShowPlaylistButton();
}

void GameSceneManager::ShowTransitionScreen() {
  ResetTransitionScreen();
  TransitionScreen->Show();
  engine::Tween::To(*TransitionScreen, 0.5f).Alpha(0).OnComplete(this, &GameSceneManager::ResetTransitionScreen);
}

void GameSceneManager::ResetTransitionScreen() {
  engine::Tween::DestroyAllOn(*TransitionScreen);
  TransitionScreen->alpha = 1;
  TransitionScreen->Hide();
}

}  // namespace tollimo
