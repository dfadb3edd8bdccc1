/*
 * Keeps a feature's button in step with its downloads. Each showing starts a routine that looks
 * once a frame whether the content has come, and passes the state of the network to ShowButton
 * meanwhile. Once all is there it asks for the button whatever the network does, and hides the
 * waiting sign. ShowButton has the last word, since the tutorial, the room and the theme can still
 * hold the button back.
 */
#include "rooms/travel/travel_loader.h"

#include "content/game_element.h"
#include "profile/player_profile.h"
#include "rooms/room_rules.h"
#include "shell/assets/asset_manager.h"
#include "shell/game_scene_manager.h"

namespace tollimo {
namespace {

constexpr char kSharedPictures[] = "atlas-download";

bool IsAtHome() { return GameSceneManager::Instance->CurrentRoom == RoomNames::Default; }

}  // namespace

void TravelLoader::OnShow() {
  Loader->SetActive(!AssetManager::IsFeatureDownloaded(feature));
  StartRoutine(WaitForAssets());
}

engine::Routine TravelLoader::WaitForAssets() {
  // These two also need the shared pictures, and wait for them before they look for their own
  // content.
  if (feature == FeatureTypes::travel || feature == FeatureTypes::diwali) {
    while (!AssetManager::IsFeatureDownloaded(kSharedPictures)) {
      if (IsAtHome()) ShowButton(HasNetwork());
      co_await engine::NextFrame();
    }
  }
  while (!IsPresent()) {
    ShowButton(HasNetwork());
    co_await engine::NextFrame();
  }
  ShowButton(true);
  Loader->Hide();
}

bool TravelLoader::IsPresent() const {
  return feature == FeatureTypes::travel ? AssetManager::TravelLocationsDownloaded()
                                         : AssetManager::IsFeatureDownloaded(feature);
}

void TravelLoader::ShowButton(bool show) {
  // A button that is already as asked is left alone, while one that was held back is tried again
  // at the next call.
  if (!Button || Button->ActiveSelf() == show) return;
  Button->SetActive(show && !PlayerProfile::ShouldShowTutorial() && BelongsHere());
}

bool TravelLoader::BelongsHere() const {
  using namespace FeatureTypes;
  if (!IsAtHome()) return feature != diwali && feature != birthday && feature != football && feature != travel;
  // The Holi theme has toys of its own where these two lie.
  const bool isBallOrBat = feature == DailyItemTypes::Football || feature == DailyItemTypes::Cricket;
  return !isBallOrBat || PlayerProfile::CurrentThemeId() != GameThemeType::HoliTheme;
}

}  // namespace tollimo
