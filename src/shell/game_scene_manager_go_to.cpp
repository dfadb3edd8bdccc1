/*
 * Leads to a room, an item or a wardrobe page that the caller names. GoToRoom looks the name up in
 * a table of destinations, checks that any needed download is there and changes the scene.
 * GoToItem and UseItem pass the id on to the script of the room concerned. Both first ask
 * DoneOnceOpen and end at once if it answers true, leaving it a closure that repeats the same
 * call. Wardrobe requests open the outfits first and then address the panel.
 */
#include "character/main_controller.h"
#include "content/game_element.h"
#include "content/travel_location.h"
#include "rooms/kitchen/kitchen.h"
#include "rooms/living_room/living_room.h"
#include "rooms/music_room/music_room.h"
#include "rooms/nursery/nursery.h"
#include "rooms/travel/travel_popup_script.h"
#include "rooms/wardrobe/me_store_panel_script.h"
#include "rooms/washroom/washroom.h"
#include "shell/assets/asset_manager.h"
#include "shell/game_scene_manager.h"

namespace tollimo {
namespace {

using Room = RoomNames;

// One row of the table: the room, and what must be checked or done before going there.
struct Destination {
  Room room;
  /// Whether Tollimo is told to drop what he is doing first.
  bool interrupts = false;
  // Null for rooms that need no check; callers must test the pointer before calling it.
  bool (*isPresent)() = nullptr;
};

/// Any other name leads to the living room.
Destination DestinationNamed(const std::string& roomName) {
  // The Default row does not interrupt, whereas the fallback at the end does. So the living room's
  // own name leaves Tollimo to go on, but a misspelt name brings the player to the same room and
  // interrupts him.
  static constexpr Destination kDestinations[] = {
      {Room::Default},
      {Room::Bedroom},
      {Room::Kitchen, true},
      {Room::Washroom, true},
      {Room::Wardrobe, true},
      {Room::Nursery, true},
      {Room::MusicRoom},
      {Room::Birthday, false, AssetManager::IsBdayDownloaded},
      {Room::Festival, false, AssetManager::IsDiwaliDownloaded},
      {Room::Rain, false, AssetManager::IsRainDownloaded},
      {Room::Xmas},
      {Room::NewYear},
      {Room::PlayGround},
  };
  for (const Destination& destination : kDestinations) {
    // The spelling must match ToString exactly, so renaming a room there also changes which names
    // are accepted here.
    if (ToString(destination.room) == roomName) return destination;
  }
  return {Room::Default, true};
}

}  // namespace

void GameSceneManager::GoToRoom(const std::string& roomName) {
  ResetRoomStates();
  ShowTransitionScreen();
  EnableInput();
  const Destination destination = DestinationNamed(roomName);
  if (destination.isPresent && !destination.isPresent()) return;
  // The playground is opened as a football game in its popup, without a scene change.
  if (destination.room == Room::PlayGround) return StartFootballGame();
  if (destination.interrupts) MainController::instance->ChangeScene();
  HandleSceneChange(destination.room);
}

void GameSceneManager::GoToItem(const std::string& itemId, const std::string& roomName) {
  // The strings are captured by value, because the references may be gone by the time the closure
  // runs.
  if (DoneOnceOpen([this, itemId, roomName] { GoToItem(itemId, roomName); })) return;
  if (roomName == "Kitchen") {
    KitchenScene->Get<Kitchen>()->ScrollToItem(itemId);
  } else if (roomName == "Washroom") {
    WashroomScene->Get<tollimo::WashroomScene>()->ScrollToItem(itemId);
  } else if (roomName == "Wardrobe") {
    // The lookup may find nothing for this id; ShowInWardrobe then returns without touching the
    // panel. The travel branch relies on GoToTravelLocation in the same way.
    ShowInWardrobe(GameElementManager::GetGameElementById(itemId));
  } else if (roomName == "Travel" && AssetManager::TravelLocationsDownloaded()) {
    GoToTravelLocation(TravelLocationManager::GetTravelLocation(itemId));
  }
}

// Room names are compared as literal text, and a name without a branch does nothing. The item type
// matters only to the living room and the nursery, which take it along with the id.
void GameSceneManager::UseItem(const std::string& itemId, const std::string& roomName, const std::string& itemType) {
  if (DoneOnceOpen([this, itemId, roomName, itemType] { UseItem(itemId, roomName, itemType); })) return;
  if (roomName == "Kitchen") {
    KitchenScene->Get<Kitchen>()->UseItem(itemId);
    MainController::instance->foodItemIndex = 0;
  } else if (roomName == "Washroom") {
    WashroomScene->Get<tollimo::WashroomScene>()->UseItem(itemId);
    MainController::instance->bathItemIndex = 0;
  } else if (roomName == "LivingRoom") {
    LivingRoom->Get<LivingRoomScene>()->UseItem(itemId, itemType);
  } else if (roomName == "Nursery") {
    Nursery->Get<NurseryScene>()->UseItem(itemId, itemType);
  } else if (roomName == "Wardrobe") {
    // Using a wardrobe item means showing it, so this goes through GoToItem and its own
    // DoneOnceOpen check.
    GoToItem(itemId, roomName);
  } else if (roomName == "Travel") {
    TravelPopup->Get<TravelPopupScript>()->UseItem(itemId);
  } else if (roomName == "MusicRoom") {
    MusicRoom->Get<MusicRoomScene>()->UseItem(itemId);
  }
}

void GameSceneManager::GoToThemes() {
  // The outfits are opened before the panel is told to turn to the themes; GoToWardRobe keeps the
  // same order.
  GoToOutfits();
  WardRobeScene->Get<MeStorePanelScript>()->GoToThemes();
}

void GameSceneManager::GoToWardRobe(const std::shared_ptr<GameElement>& element) {
  GoToOutfits();
  ShowInWardrobe(element);
}

void GameSceneManager::ShowInWardrobe(const std::shared_ptr<GameElement>& element) {
  // Ids arrive in reminders and push messages, and need not be in the catalogue.
  if (!element) return;
  WardRobeScene->Get<MeStorePanelScript>()->ShowGameElement(*element);
}

}  // namespace tollimo
