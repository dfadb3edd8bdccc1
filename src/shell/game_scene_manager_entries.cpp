/*
 * Answers taps that lead into rooms, to travel places, to counting lessons, to sharing and out of
 * the tutorial. Paid room entries pass through EnterForEnergy, which turns a setting into a cost,
 * lets PayEnergy check and deduct it, and only then changes the scene. Costs are negative amounts
 * of energy, so they can be handed to the profile as a change. Travelling stores CurrentLocation,
 * and a later tap on the learn button reads it to choose the language of the lesson. Handlers drop
 * a tap early, before anything is paid or published, when their conditions are not met.
 */
#include <algorithm>
#include <cstdlib>

#include "activities/counting/counting.h"
#include "activities/games_popup/game_popup_script.h"
#include "character/main_controller.h"
#include "content/daily_item.h"
#include "content/game_element.h"
#include "content/item_ids.h"
#include "content/rules/game_settings.h"
#include "content/travel_location.h"
#include "engine/ui/button.h"
#include "framework/device/etcetera.h"
#include "framework/messaging/event_subscribe_messages.h"
#include "framework/messaging/message_broker.h"
#include "framework/text/game_messages.h"
#include "platform/device.h"
#include "profile/player_profile.h"
#include "services/sharing/branch_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "shell/game_scene_manager.h"
#include "shell/sound/sound_manager.h"
#include "ui/popup_manager/popup_manager.h"

namespace tollimo {
namespace {

using Room = RoomNames;
using Places = TravelLocationManager;

// Negative because PayEnergy hands it to UpdateEnergy as a change; a positive number here would
// add energy on entry.
constexpr int kUsualEntryCost = -20;

/// What the settings ask for entering a room; 0 if they have no entry for it.
int EntrySetting(Room room) {
  const auto settings = GameSettingsManager::ConfigDetails();
  // Without settings the answer is 0, which EntryCost then turns into the usual cost, so a room
  // never becomes free for want of settings.
  if (!settings) return 0;
  switch (room) {
    case Room::Festival:
      return settings->DiwaliEnergy();
    case Room::Republic:
      return settings->RepublicEnergy();
    case Room::Xmas:
      return settings->XmasEnergy();
    // These two rooms share one price, so a change to NewYearEnergy moves both.
    case Room::NewYear:
    case Room::Holi:
      return settings->NewYearEnergy();
    default:
      return 0;
  }
}

// Only a negative setting counts as a price: -35 stays -35, while 0 or 15 gives -20. A room
// therefore cannot be made free by setting it to 0.
int EntryCost(int setting) { return setting < 0 ? setting : kUsualEntryCost; }

// Ties a place to its lesson: the daily item that holds the price, the scene to play and the
// profile counter to raise.
struct Lesson {
  const char* place;
  const char* itemId;
  CutSceneType scene;
  void (*count)(int);
};

/// Counting is taught in the language of the place, or else in English.
const Lesson& LessonAt(const std::string& place) {
  // The English row must stay first, since LessonAt falls back to kLessons[0] for a place that no
  // row matches. The table is static because a reference into it is returned.
  static constexpr Lesson kLessons[] = {
      {"", DailyItemTypes::Learn123Eng, CutSceneType::CountingEnglish, PlayerProfile::UpdateEngLearnCount},
      {Places::EiffelCode, DailyItemTypes::Learn123French, CutSceneType::CountingFrench,
       PlayerProfile::UpdateFrLearnCount},
      {Places::TajMahalCode, DailyItemTypes::Learn123Hindi, CutSceneType::CountingHindi,
       PlayerProfile::UpdateHinLearnCount},
      {Places::PisaCode, DailyItemTypes::Learn123Italian, CutSceneType::CountingItalian,
       PlayerProfile::UpdateItLearnCount},
  };
  const auto found = std::find_if(std::begin(kLessons), std::end(kLessons),
                                  [&](const Lesson& lesson) { return lesson.place == place; });
  return found != std::end(kLessons) ? *found : kLessons[0];
}

// Only these four places have a counter; a visit to another place passes through without being
// counted.
void CountVisit(const std::string& place) {
  if (place == Places::EiffelCode) PlayerProfile::UpdateEiffelTravelCount(1);
  if (place == Places::EgyptCode) PlayerProfile::UpdateEgyptTravelCount(1);
  if (place == Places::TajMahalCode) PlayerProfile::UpdateTajTravelCount(1);
  if (place == Places::PisaCode) PlayerProfile::UpdatePisaTravelCount(1);
}

}  // namespace

// Takes a signed cost. For -20 it asks whether 20 can be spent and then passes -20 to the profile.
// If there is too little energy, nothing is deducted, the low energy popup opens with the origin,
// and the caller must stop on false.
bool GameSceneManager::PayEnergy(int cost, const std::string& origin) {
  if (!PlayerProfile::HasEnergyToPlay(std::abs(cost))) {
    PopupManager::Instance->ShowLowEnergyPopup(origin);
    return false;
  }
  PlayerProfile::UpdateEnergy(cost);
  return true;
}

void GameSceneManager::EnterForEnergy(RoomNames room, int setting, const std::string& origin) {
  HighlightPercentages();
  if (!PayEnergy(EntryCost(setting), origin)) return;
  // Counted after payment, so that an entry refused for lack of energy does not raise the birthday
  // count.
  if (room == Room::Birthday) PlayerProfile::UpdateBirthdayCount(1);
  HandleSceneChange(room);
}

void GameSceneManager::BirthdayButtonTapped() {
  if (!AssetManager::IsBdayDownloaded()) return;
  MessageBroker::Publish(EventSubscribeMessages::Birthday_Tap);
  const auto settings = GameSettingsManager::ConfigDetails();
  // A missing configuration gives 0 and so the usual cost of 20, the same as in EntrySetting.
  EnterForEnergy(Room::Birthday, settings ? settings->BirthdayEnergy() : 0, "BirthdayButtonTap");
}

void GameSceneManager::GameItemTapped(RoomNames room) { EnterForEnergy(room, EntrySetting(room), "GameItemTap"); }

// The button named for the rain shows Holi. Its price and its report are the Republic Day room's, by which the game
// settings and analytics know it.
void GameSceneManager::RainButtonTapped() {
  if (isInputEnabled && !isPlayingList) EnterForEnergy(Room::Holi, EntrySetting(Room::Republic), "RepublicRoomTap");
}

// The unpaid way into the birthday room: it skips PayEnergy but still counts the visit, which
// EnterForEnergy would otherwise do.
void GameSceneManager::ShowBirthdayParty() {
  if (!isInputEnabled || !AssetManager::IsBdayDownloaded()) return;
  PlayerProfile::UpdateBirthdayCount(1);
  HighlightPercentages();
  HandleSceneChange(Room::Birthday);
}

void GameSceneManager::GameRoomSelected(const std::string& /*gameId*/) {
  if (isInputEnabled) HandleSceneChange(Room::PlayGround);
}

void GameSceneManager::StartFootballGame() { GamePopup->Get<GamePopupScript>()->StartFootballGame(); }

void GameSceneManager::GameRoomButtonTapped() {
  if (!isPlayingList && GamePopup) ShowWhole(*GamePopup);
}

void GameSceneManager::TravelButtonTapped() {
  // A popup that is already open ends the call here, so a second tap publishes no second message.
  if (!TravelPopup || TravelPopup->ActiveSelf() || !AssetManager::TravelLocationsDownloaded()) return;
  MessageBroker::Publish(Messages::HomeTravelTap);
  ShowWhole(*TravelPopup);
}

void GameSceneManager::GoToTravelLocation(std::shared_ptr<TravelLocation> location) {
  if (!location) return;
  // Stopped before the location changes, so that a scene begun in the old place does not run on in
  // the new one.
  CutSceneManager::instance->StopCutScene();
  // What is let go as the place opens is what was shown until now, the living room or another place: not the place's
  // own pictures, which is all that the room would show once it is set.
  auto left = PicturesOfRoom(CurrentRoom);
  // Location and room are both set before HandleSceneChange runs, and after the old pictures were
  // collected. The list is moved into that call and must not be used below it.
  CurrentLocation = location;
  CurrentRoom = Room::Travel;
  CountVisit(location->ShortName());
  MessageBroker::Publish(Messages::TravelLocationTap, "LOC", location->Name());
  HandleSceneChange(Room::Travel, std::move(left));

  LearnButton->Show();
  MainController::instance->ChangeScene();
  SoundManager::instance->StopSound();
  PlaySoundFX(SoundClips::Teleport);
  MainController::instance->Travel();
}

void GameSceneManager::LearnButtonTapped() {
  // A lesson that is still playing blocks the tap, so it cannot be paid for twice; without a
  // location there is no language to choose.
  if (CutSceneManager::instance->IsPlaying() || !CurrentLocation) return;
  MessageBroker::Publish(Messages::TravelBlockTap, "LOC", CurrentLocation->Name());
  const Lesson& lesson = LessonAt(CurrentLocation->ShortName());
  // During the tutorial the lesson is neither paid for nor counted. Afterwards, a daily item that
  // cannot be found counts as 0 and so costs the usual 20.
  if (!PlayerProfile::ShouldShowTutorial()) {
    const auto item = DailyItemManager::GetDailyItem(lesson.itemId);
    if (!PayEnergy(EntryCost(item ? item->Energy() : 0), "TravelBlockTap")) return;
    lesson.count(1);
  }
  CountingObject->Get<Counting>()->ResetCount();
  CutSceneManager::instance->PlayCutScene(lesson.scene);
}

void GameSceneManager::ShareButtonTapped() {
  if (!platform::Device::Current().IsOnline()) {
    return Etcetera::ShowAlert("Alert", "Please check the internet connection and try again.", GameMessages::Ok());
  }
  // The answer of the parent gate comes through a callback, so the manager is checked again there.
  // The isSharing flag turns away a second share until OnResume clears it.
  PopupManager::Instance->ShowParentGate([self = Instance](bool passed) {
    if (!passed || !self || self->isSharing) return;
    self->isSharing = true;
    BranchManager::ShareImage(Etcetera::ShareFilePath());
  });
}

void GameSceneManager::SkipButtonTapped() {
  ShowNotificationPopup(true);
  MainController::instance->MoveToCenter();
  MainController::instance->StopDance();
  CancelInvoke("ShowTutorialStart");
  // The flag must be cleared before ShowRewardButton below, which hides the button and returns
  // while the tutorial is still due.
  PlayerProfile::SetShouldShowTutorial(false);
  PlayerProfile::Save();
  isTutorialSkipped = true;
  HideTutorial();
  ShowRewardButton();
  RainButton->Hide();
}

}  // namespace tollimo
