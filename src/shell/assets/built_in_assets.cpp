/*
 * Fills the registry with the names of the built-in pictures and adds a BundleHandOver to the same
 * object, which can replace them later. Small helpers put most names together from a room or place
 * name, so a new picture has to follow the same pattern to be found.
 */
#include "content/item_ids.h"
#include "content/travel_location.h"
#include "shell/assets/asset_manager.h"
#include "shell/assets/bundle_hand_over.h"

namespace tollimo {
namespace {

// The names are stored twice: the texture fields can be replaced by a download, while the
// TextureName fields keep what to look for in a bundle. Without a thumbnail the picture serves as
// its own, so "Bg_Kitchen" fills both.
BackgroundImage Background(RoomNames room, const std::string& picture, std::string thumbnail = "") {
  if (thumbnail.empty()) thumbnail = picture;
  return {.Name = room,
          .BackgroundTexture = picture,
          .ThumbnailTexture = thumbnail,
          .BackgroundMaterial = picture,
          .ThumbnailTextureName = thumbnail,
          .BackgroundTextureName = picture};
}

/// A theme that dresses the living room, and the wardrobe in which it is chosen.
Theme LivingRoomTheme(const char* id, const std::string& name) {
  // For "Holi" this gives "Bg_LivingRoom_Holi" with "Thumb_ThemeHoli", and "Bg_Wardrobe_Holi". The
  // living room has to stay first, because the first entry is taken as the main background.
  return {id,
          {Background(RoomNames::Default, "Bg_LivingRoom_" + name, "Thumb_Theme" + name),
           Background(RoomNames::Wardrobe, "Bg_Wardrobe_" + name)}};
}

// GetBackgroundForLocation searches by shortName, while id is compared with the asset ID of a
// downloaded bundle. The name "Pisa" leads to "Bg_Pisa" and "Thumb_Pisa".
BackgroundImage Place(const char* id, const char* shortName, const std::string& name) {
  BackgroundImage place = Background(RoomNames::Travel, "Bg_" + name, "Thumb_" + name);
  place.LocationName = shortName;
  place.ImageId = id;
  return place;
}

}  // namespace

AssetManager& BuildAssetManager(engine::Object& parent) {
  using enum RoomNames;
  auto& assets = parent.AddChild("AssetManager").Add<AssetManager>();
  // The default theme lists the most rooms because the others borrow from it: a kitchen under the
  // Holi theme comes from here. A room that is missing here too has no background, and its lookup
  // gives null.
  assets.AllTheme = {
      {GameThemeType::DefaultTheme,
       {
           Background(Default, "Bg_LivingRoom", "Thumb_ThemeDefault"),
           Background(Kitchen, "Bg_Kitchen"),
           Background(Washroom, "Bg_Washroom"),
           Background(Bedroom, "Bg_Bedroom"),
           Background(Wardrobe, "Bg_Wardrobe"),
           Background(MusicRoom, "Bg_MusicRoom"),
           Background(Nursery, "Bg_Nursery"),
           Background(Rain, "Bg_Rain"),
           Background(Birthday, "Bg_Birthday"),
           Background(PlayGround, "Bg_PlayGround"),
           Background(Festival, "Bg_NightSky"),
           Background(Republic, "Bg_Republic"),
       }},
      LivingRoomTheme(GameThemeType::HoliTheme, "Holi"),
      LivingRoomTheme(GameThemeType::RoyalTheme, "Royal"),
      LivingRoomTheme(GameThemeType::CricketTheme, "Cricket"),
  };
  assets.TravelLocations = {
      Place(TravelLocationName::Taj, TravelLocationManager::TajMahalCode, "TajMahal"),
      Place(TravelLocationName::Eiffel, TravelLocationManager::EiffelCode, "Eiffel"),
      Place(TravelLocationName::Pisa, TravelLocationManager::PisaCode, "Pisa"),
      Place(TravelLocationName::Egypt, TravelLocationManager::EgyptCode, "Egypt"),
  };
  assets.AllMysteryBoxSkins = {{"free", "MysteryBox_free"}, {"silver", "MysteryBox_silver"}};
  assets.DefaultTollimoTexture = "clean";
  assets.DirtyTollimoTexture = "dirty";
  assets.BirthdayTable = "Birthday_Table";
  assets.GameThumb = "Card_BallGame";
  assets.object().Add<BundleHandOver>(assets);
  return assets;
}

}  // namespace tollimo
