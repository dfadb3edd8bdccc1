/*
 * Builds the whole house in one pass under two roots: the world, which gets Tollimo and several
 * managers, and the interface, which gets the rooms, the popups and the heads-up display. Much of
 * what the builders return is stored in the fields of GameSceneManager and PopupManager, the state
 * that the steps share. The order matters, because later steps use what earlier ones stored: the
 * scene manager comes before the heads-up display, then come the rooms, then the popups.
 */
#include "app/main_scene.h"

#include "activities/ball_game/throw_simulation.h"
#include "activities/counting/counting.h"
#include "activities/games_popup/game_popup_script.h"
#include "activities/piano/instrument_manager.h"
#include "character/hud/hud_bindings.h"
#include "character/level/level_up_panel_script.h"
#include "character/main_controller.h"
#include "character/wardrobe_outfit.h"
#include "engine/scene/scene.h"
#include "rooms/bedroom/bedroom.h"
#include "rooms/birthday/birthday_room.h"
#include "rooms/christmas/christmas_room.h"
#include "rooms/diwali/diwali_room.h"
#include "rooms/holi/holi_room.h"
#include "rooms/kitchen/kitchen.h"
#include "rooms/living_room/living_room.h"
#include "rooms/music_room/music_room.h"
#include "rooms/new_year/new_year_room.h"
#include "rooms/nursery/nursery.h"
#include "rooms/playground/game_room_scene.h"
#include "rooms/rain/rain_room.h"
#include "rooms/republic_day/republic_room.h"
#include "rooms/travel/travel_loader.h"
#include "rooms/travel/travel_popup_script.h"
#include "rooms/travel/travel_room.h"
#include "rooms/trays/tray.h"
#include "rooms/wardrobe/me_store_panel_script.h"
#include "rooms/washroom/washroom.h"
#include "services/ads/reward_bubble/bubble_ad_manager.h"
#include "services/notifications/notification_popup_script.h"
#include "services/sharing/share_panel_script.h"
#include "shell/assets/asset_manager.h"
#include "shell/back_key/android_back_key_manager.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "shell/game_scene_manager.h"
#include "shell/hud/hud.h"
#include "shell/hud/settings_scene_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/tutorial/in_game_tutorial_manager.h"
#include "shell/tutorial/tutorial_handler.h"
#include "ui/app_store/force_update_popup.h"
#include "ui/app_store/rate_us_popup_script.h"
#include "ui/free_gift/free_gift_panel_script.h"
#include "ui/look/look.h"
#include "ui/mystery_box/mystery_box_select_script.h"
#include "ui/mystery_box/mystery_box_timer_popup.h"
#include "ui/name_popup/name_popup_script.h"
#include "ui/popup_manager/popup_manager.h"
#include "ui/settings/settings_script.h"
#include "ui/song_store/song_store_script.h"
#include "ui/special_offer/package_offer_template.h"
#include "ui/video_popup/custom_video_popup.h"
#include "ui/video_popup/less_coin_popup.h"
#include "ui/video_popup/low_energy_popup_script.h"

namespace tollimo {
namespace {

using engine::Object;

/// What stands behind and about Tollimo in every room.
void BuildSurroundings(Object& ui, GameSceneManager& manager) {
  manager.BG = look::Background(ui, "BG", "");
  Object& light = look::Icon(ui, "RoomLight", "LightGlow", {0, 90}, 340).object();
  // One step above the background's depth, and at an alpha of 0.15, so the glow only tints what it
  // covers.
  light.depth = look::depth::kBackground + 1;
  light.alpha = 0.15f;
  manager.LightObject = light;

  auto& splash = look::Effect(ui, "SplashFX", "Splash", {0, -310});
  splash.hide_when_done = true;
  splash.object().depth = look::depth::kFrontProps;
  manager.SplashFX = splash.object();
}

void BuildRooms(Object& ui, GameSceneManager& manager) {
  // Everyday rooms.
  manager.LivingRoom = BuildLivingRoom(ui).object();
  manager.KitchenScene = BuildKitchen(ui).object();
  manager.WashroomScene = BuildWashroom(ui).object();
  manager.BedroomScene = BuildBedroom(ui).object();

  // Songs.
  manager.Nursery = BuildNursery(ui).object();
  manager.CountingObject = BuildCounting(ui).object();
  // Kept as a reference to the scene, since the manager needs its playlist holder besides its
  // object.
  const MusicRoomScene& musicRoom = BuildMusicRoom(ui);
  manager.MusicRoom = musicRoom.object();
  manager.MusicRoomPlaylistHolder = musicRoom.PlaylistHolder;

  // Clothes and travel.
  manager.WardRobeScene = BuildWardrobe(ui).object();
  manager.TravelRoom = BuildTravelRoom(ui).object();
  // Both fields are dereferenced here, so they must be set: LivingRoom is filled at the top of
  // this function, and TravelButton has to be there before it starts. BuildHud, which receives the
  // manager, runs before the rooms.
  BuildTravelLoader(*manager.LivingRoom, manager.TravelButton->object());

  // Festivals and games.
  ThrowSimulation& ballGame = BuildBallGame(engine::Scene::World(), ui);
  manager.GamePopup = BuildGamePopup(ui).object();
  // The game room and the birthday room share the one simulation built above, so a change that one
  // makes to it reaches the other.
  manager.GameRoom = BuildGameRoom(ui, ballGame).object();
  BuildInstrumentManager(ui);
  manager.BirthdayRoom = BuildBirthdayRoom(ui, ballGame).object();
  manager.RainRoom = BuildRainRoom(ui).object();
  manager.HoliRoom = BuildHoliRoom(ui).object();
  manager.DiwaliRoom = BuildDiwaliRoom(ui).object();
  manager.ChristmasRoom = BuildChristmasRoom(ui).object();
  manager.NewYearRoom = BuildNewYearRoom(ui).object();
  manager.RepublicRoom = BuildRepublicRoom(ui).object();
}

void BuildPopups(Object& ui, GameSceneManager& manager, const Hud& hud) {
  // Made first, because popups built below are stored in its fields.
  PopupManager& popups = BuildPopupManager(ui);
  BuildLevelUpPanel(ui);

  // Pickers.
  manager.MusicStorePopup = BuildSongStore(ui).object();
  manager.TravelPopup = BuildTravelPopup(ui).object();

  // The tutorial.
  BuildTutorial(ui, manager);

  // Rewards, offers and settings.
  manager.NamePopup = BuildNamePopup(ui).object();
  popups.MysteryBoxSelectPanel = BuildMysteryBoxSelect(ui);
  popups.MysteryBoxTimerPanel = BuildMysteryBoxTimer(ui);
  manager.PackagePopup = BuildPackageOffer(ui).object();
  manager.FreeGiftPanel = BuildFreeGiftPanel(ui).object();
  // Looked up by name, not built here: an object called PurchaseContainer has to be under ui
  // already, and renaming it breaks this link.
  manager.CoinStorePanel = ui.Find("PurchaseContainer");
  popups.RateUsPopup = BuildRateUsPopup(ui);
  popups.ForceUpdatePanel = BuildForceUpdatePopup(ui);
  // The const on hud covers its own members, not the object that settings points to, so the panel
  // can still be stored there.
  hud.settings->GameSettingsPanel = BuildSettings(ui).object();

  // Videos.
  popups.VideoPopup = BuildCustomVideoPopup(ui);
  popups.LowEnergyPopup = BuildLowEnergyPopup(ui);
  popups.LessCoinPopupPanel = BuildLessCoinPopup(ui);
  BuildRewardBubble(ui);

  // Sharing and permissions.
  popups.SharePanel = BuildSharePanel(ui);
  manager.NotificationPopup = BuildNotificationPopup(ui).object();
}

}  // namespace

void BuildMainScene() {
  Object& world = engine::Scene::World();
  Object& ui = engine::Scene::Interface();

  AssetManager& assets = BuildAssetManager(world);
  // The outfits are built with the asset manager's own object, so it has to exist first.
  assets.AllWardRobeOutfits = BuildWardRobeOutfits(assets.object());
  AddTrayTemplates(assets);
  BuildSoundManager(world);
  // Made before the rooms and popups, because their objects are stored in its fields. The back key
  // manager shares its object.
  auto& manager = world.AddChild("GameSceneManager").Add<GameSceneManager>();
  manager.object().Add<AndroidBackKeyManager>();

  BuildSurroundings(ui, manager);
  // Building Tollimo is part of an argument here, so he exists before the cut scenes are built
  // with his animator.
  BuildCutScenes(world, BuildTollimo(world).animator);
  // Kept until the end: BindHud connects it, and BuildPopups later stores the settings panel
  // through it.
  const Hud hud = BuildHud(ui, manager);
  BindHud(hud);
  BuildInGameTutorial(ui);
  BuildRooms(ui, manager);
  BuildPopups(ui, manager, hud);
}

}  // namespace tollimo
