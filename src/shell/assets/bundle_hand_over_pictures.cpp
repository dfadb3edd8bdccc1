#include <algorithm>

#include "content/game_theme.h"
#include "engine/render/texture.h"
#include "engine/resources/log.h"
#include "profile/player_profile.h"
#include "shell/assets/bundle_hand_over.h"
#include "shell/game_scene_manager.h"

namespace tollimo {
namespace {

using engine::Texture;

/// Keeps a download from hiding a built-in picture of the same name, which others may still want.
constexpr char kDownloaded[] = "Downloaded_";

/// Names a texture, and gives it the measures of the picture that it is to stand in for.
void StandIn(const std::string& name, const std::shared_ptr<Texture>& texture, const std::string& replaced) {
  const auto named = std::make_shared<Texture>(texture->size, [texture] { return texture->Pixels(); });
  if (const auto old = Texture::Named(replaced)) {
    named->size = old->size;
    named->origin = old->origin;
    named->slice = old->slice;
  }
  Texture::SetNamed(name, named);
}

/// Changes a built-in picture for all who show it.
void Repaint(const std::string& name, const std::shared_ptr<Texture>& texture) {
  if (const auto old = Texture::Named(name)) old->Repaint([texture] { return texture->Pixels(); });
}

}  // namespace

void BundleHandOver::TakePictures(Entry entry) {
  const std::string bundle = entry.AssetBundleName();
  if (bundle == "bg-bday") {
    TakeBackground(entry, _registry->GetBackgroundForRoom(RoomNames::Birthday));
    TakePicture(entry, NameAt(entry, 1), _registry->BirthdayTable);
  } else if (bundle == "bg-roy") {
    TakeTheme(entry, GameThemeType::RoyalTheme);
  } else if (bundle == "bg-holi") {
    TakeTheme(entry, GameThemeType::HoliTheme);
  } else if (bundle == "bg-crc") {
    TakeTheme(entry, GameThemeType::CricketTheme);
  } else if (bundle == "bg-football") {
    TakeBackground(entry, _registry->GetBackgroundForRoom(RoomNames::PlayGround));
    TakePicture(entry, NameAt(entry, 1), _registry->GameThumb);
  } else if (bundle == "atlas-bday" || bundle == "atlas-download" || bundle == "fnt-nadrisk") {
    TakeSheet(entry);
  } else if (bundle == "body-dirt") {
    TakeDirt(entry);
  } else if (bundle == "fx-nursery" || bundle == "fx-toy") {
    for (const std::string& name : entry.AssetNames()) {
      if (!name.empty()) UpdateFXMaterial(name, Take<engine::Picture>(entry, name));
    }
  }
}

void BundleHandOver::TakePicture(Entry entry, const std::string& name, std::string& picture) {
  const PictureRef arrived = Take<engine::Picture>(entry, name);
  if (!arrived) return;
  StandIn(kDownloaded + name, arrived->texture, picture);
  picture = kDownloaded + name;
}

void BundleHandOver::TakeBackground(Entry entry, BackgroundImage* background) {
  if (!background) return;
  TakePicture(entry, background->BackgroundTextureName, background->BackgroundTexture);
  if (entry.Load<engine::Picture>(background->BackgroundTextureName)) {
    background->ThumbnailTexture = background->BackgroundTexture;
  }
}

void BundleHandOver::TakeTheme(Entry entry, const std::string& themeId) {
  // Without the theme the lookup would answer with the default one's living room.
  const auto theme = GameThemeManager::GetGameTheme(themeId);
  if (!theme) return;
  TakeBackground(entry, _registry->GetBackgroundForRoomAndTheme(RoomNames::Default, theme));
  // The room's own background, which on a trip or at a festival is not the theme's.
  const auto shell = GameSceneManager::Instance;
  if (shell && shell->CurrentRoom != RoomNames::NoRoom) shell->ChangeToGameBG(false);
}

// The built-in pictures are files of their own, so a sheet says which of them its parts are.
void BundleHandOver::TakeSheet(Entry entry) {
  const PictureRef sheet = Take<engine::Picture>(entry, NameAt(entry, 0));
  if (!sheet) return;
  for (const auto& [name, texture] : sheet->parts) Repaint(name, texture);
}

void BundleHandOver::TakeDirt(Entry entry) {
  const std::string skin = NameAt(entry, 0);
  const PictureRef dirt = Take<engine::Picture>(entry, skin);
  if (!dirt) return;
  for (const std::string place : {"face", "torso", "limb"}) {
    const std::string art = "Tollimo_mud_" + place + "_";
    const auto part = dirt->parts.find(place);
    StandIn(art + skin, part != dirt->parts.end() ? part->second : dirt->texture, art + _registry->DirtyTollimoTexture);
  }
  _registry->DirtyTollimoTexture = skin;
}

void BundleHandOver::UpdateFXMaterial(const std::string& name, const PictureRef& picture) {
  const auto mapping =
      std::find_if(_registry->FXMaterialList.begin(), _registry->FXMaterialList.end(),
                   [&](const MatFilenameMap& matFilenameMap) { return matFilenameMap.fileName == name; });
  if (mapping == _registry->FXMaterialList.end()) return engine::Log::Error("FX mapping not found " + name);
  if (picture) Repaint(mapping->mat, picture->texture);
}

}  // namespace tollimo
