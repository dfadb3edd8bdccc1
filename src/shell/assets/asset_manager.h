#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/spin_reward_item.h"
#include "engine/render/atlas.h"
#include "engine/render/font.h"
#include "engine/scene/scene.h"
#include "shell/room_names.h"

namespace engine {
struct Clip;
class Sprite;
}  // namespace engine

namespace tollimo {

class GameTheme;
class WardRobeOutfit;

// Textures and materials are held as the names of pictures, for Sprite::SetPicture. An empty name is none.

struct BackgroundImage {
  RoomNames Name = RoomNames::Default;
  std::string BackgroundTexture, ThumbnailTexture;
  /// For a travel background, the short name of its place.
  std::string LocationName;
  /// The picture to show, as of the last lookup: its own, or a stand-in while it has none.
  std::string BackgroundMaterial;
  // Where a downloaded bundle has its pictures.
  std::string ImageId, ThumbnailTextureName, BackgroundTextureName;

  bool IsDownloaded() const { return !BackgroundTexture.empty() && !ThumbnailTexture.empty(); }
};

struct Theme {
  std::string ThemeId;
  /// The first is its main background.
  std::vector<BackgroundImage> ThemeBackground;
};

struct MysteryBoxSkin {
  std::string ConfigType, BoxMaterial;
};

/// The picture `mat` is to be replaced by the downloaded texture `fileName`.
struct MatFilenameMap {
  std::string mat, fileName;
};

struct ClipsToOverride {
  /// The animator state whose clip is replaced.
  std::string ClipName;
  std::shared_ptr<const engine::Clip> Clip;

  bool IsDownloaded() const { return Clip != nullptr; }
};

/// The registry of the pictures, outfits and templates that the game looks up by key. A lookup takes the first match,
/// and gives null when there is none.
class AssetManager final : public engine::Component {
 public:
  static inline engine::Handle<AssetManager> instance;

  std::vector<Theme> AllTheme;
  std::vector<BackgroundImage> TravelLocations;
  std::vector<engine::Handle<WardRobeOutfit>> AllWardRobeOutfits, DownloadedWardRobeOutfits;
  std::vector<MysteryBoxSkin> AllMysteryBoxSkins;
  std::vector<MatFilenameMap> FXMaterialList;
  /// Tollimo's two skins, as his rig names them.
  std::string DefaultTollimoTexture, DirtyTollimoTexture;
  std::string BirthdayTable, GameThumb;
  /// The sprite sheets. Pictures are asked for by name; these tell which are drawn together.
  engine::Atlas CharacterAtlas{"CharacterAtlas"}, CommonAtlas{"CommonAtlas"}, ItemAtlas{"ItemAtlas"},
      TextureAtlas{"TextureAtlas"}, InstrumentAtlas{"InstrumentAtlas"}, BathroomAtlas{"BathroomAtlas"};
  engine::Atlas BirthdayAtlas{"BirthdayAtlas"}, ChristmasAtlas{"ChristmasAtlas"}, RepublicAtlas{"RepublicAtlas"};
  /// Of downloadable content, such as the travel suggestion.
  engine::Atlas DownloadAtlas{"DownloadAtlas"};
  /// Not a sheet but the Devanagari font, which labels draw from pages of lines as they do every other.
  engine::Font HindiAtlas = engine::Font::Devanagari;
  engine::Template StorePackageItemTemplate, CakeTrayTemplate, TrayItemTemplate, DecoTrayItemTemplate;
  // The most buttons on one decorating tray.
  int MaxNumCakesInTray = 4, MaxNumIcingInTray = 6, MaxNumToppingInTray = 6, MaxNumCenterPieceInTray = 4;
  int MaxNumDecos = 5;
  bool ShouldLoadClips = true, ShouldCache = true;
  int downloadCount = 0;

  Theme* DefaultTheme() { return GetTheme("IET-001"); }
  Theme* GetTheme(const std::string& themeId);
  /// In the player's theme.
  BackgroundImage* GetBackgroundForRoom(RoomNames room);
  /// A theme that lacks the room borrows the default theme's; for the wardrobe it lends its own main background.
  BackgroundImage* GetBackgroundForRoomAndTheme(RoomNames room, const std::shared_ptr<GameTheme>& theme);
  BackgroundImage* GetBackgroundForTheme(const std::string& themeId);
  BackgroundImage* GetBackgroundForLocation(const std::string& locationName);
  /// The picture of a background; without one, that of the default living room.
  std::string PictureOf(const BackgroundImage* background);
  engine::Handle<WardRobeOutfit> GetOutfitForSuffix(const std::string& suffix) const;
  engine::Handle<WardRobeOutfit> GetOutfit(int wardRobeId) const;
  /// A type without a skin gets the plain box.
  std::string GetBoxMaterialForSpinType(const std::string& spinType) const;
  std::string GetRandomLocation();

  // All content ships with the game, so all of it is present and there is nothing to load.
  static bool IsFeatureDownloaded(const std::string& /*feature*/) { return true; }
  static bool IsAssetDownloadedForRoom(RoomNames /*room*/) { return true; }
  static bool TravelLocationsDownloaded() { return true; }
  static bool IsNurseryClipsDownloaded() { return true; }
  static bool IsLearnDownloaded() { return true; }
  static bool IsDanceDownloaded() { return true; }
  static bool IsMusicDownloaded() { return true; }
  static bool IsThemesDownloaded() { return true; }
  static bool IsPunchBoxClipDownloaded() { return true; }
  static bool IsBdayDownloaded() { return true; }
  static bool IsFootballDownloaded() { return true; }
  static bool IsDiwaliDownloaded() { return true; }
  static bool IsRainDownloaded() { return true; }
  static void LoadGameAssets() {}

 private:
  void OnCreate() override;
  void OnStart() override;

  int locationIndex = 0;
};

/// Shows on `sprite` a picture that the game takes from one of the registry's atlases, by its name.
void ShowFrom(engine::Atlas AssetManager::*atlas, engine::Sprite& sprite, const std::string& picture);
/// The registry's atlas that holds the picture of a spin reward.
engine::Atlas AssetManager::*AtlasFor(RewardAtlas atlas);

/// The registry with the built-in pictures. The outfits and the templates are added by those who build them.
AssetManager& BuildAssetManager(engine::Object& parent);

}  // namespace tollimo
