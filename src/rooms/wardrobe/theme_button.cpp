/*
 * Shows one theme on its card, draws it again on AppXPRefresh, and keeps a loader up until the
 * theme's pictures have been downloaded.
 */
#include "rooms/wardrobe/theme_button.h"

#include "content/game_theme.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "framework/messaging/message_broker.h"
#include "profile/player_profile.h"
#include "shell/assets/asset_manager.h"

namespace tollimo {

void ThemeButton::OnCreate() { MessageBroker::Subscribe(Messages::AppXPRefresh, this, &ThemeButton::UpdateUI); }

void ThemeButton::SetButtonTheme(std::shared_ptr<GameTheme> theme) {
  _buttontheme = std::move(theme);
  UpdateUI();
}

void ThemeButton::UpdateUI() {
  if (!_buttontheme) return;
  object().alias = _buttontheme->Id();
  themeSprite->SetPicture(_buttontheme->ThumbImage());
  ThemeLabel->SetText(_buttontheme->Name());
  Loader->SetActive(!AssetManager::IsFeatureDownloaded(_buttontheme->ShortName()));
  if (Loader->ActiveSelf()) {
    // UpdateUI can run several times during one download. Stopping the earlier routine keeps a
    // single one waiting.
    StopRoutine("CheckIfDownloaded");
    StartRoutine("CheckIfDownloaded", CheckIfDownloaded());
  }
  IsSelectedSprite->SetActive(PlayerProfile::CurrentThemeId() == _buttontheme->Id());
}

// Looks once a frame, and reads the theme afresh each time, so it follows a card that is given
// another theme meanwhile.
engine::Routine ThemeButton::CheckIfDownloaded() {
  while (!AssetManager::IsFeatureDownloaded(_buttontheme->ShortName())) co_await engine::NextFrame();
  Loader->Hide();
}

}  // namespace tollimo
