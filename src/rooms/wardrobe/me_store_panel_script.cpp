/*
 * Switches the wardrobe between its two tabs and controls Tollimo's dirty look during a visit.
 * Showing the panel opens the outfits, and each tab method hides the other screen and marks its
 * own button. Hiding the panel closes both screens and sets the dirty look again from the clean
 * percentage.
 */
#include "rooms/wardrobe/me_store_panel_script.h"

#include "character/main_controller.h"
#include "character/needs/clean_handler.h"
#include "content/game_element.h"
#include "engine/ui/button.h"
#include "rooms/room_rules.h"
#include "rooms/wardrobe/theme_scroll_switcher.h"
#include "rooms/wardrobe/wardrobe_switcher.h"

namespace tollimo {

void MeStorePanelScript::OnStart() {
  HomeButton->OnClick.Add(this, &MeStorePanelScript::HomeButtonTapped);
  CharactersButton->OnClick.Add(this, &MeStorePanelScript::CharactersButtonTapped);
  ThemesButton->OnClick.Add(this, &MeStorePanelScript::ThemesButtonTapped);
}

void MeStorePanelScript::OnShow() {
  CharactersButtonTapped();
  MainController::instance->ShowTollimoDirty(false);
}

void MeStorePanelScript::OnHide() {
  // At the end of a scene, the screens and singletons used below may be gone already.
  if (IsSceneEnding(*this)) return;
  CharactersScreen->Hide();
  ThemesScreen->Hide();
  // The dirt returns only at 0 or below: at 1 percent Tollimo still looks clean.
  MainController::instance->ShowTollimoDirty(CleanHandler::Instance->CleanPercentage <= 0);
}

void MeStorePanelScript::CharactersButtonTapped() {
  // Both buttons are reset before one is marked, or the reset would wipe out the mark.
  ResetButtons();
  ThemesScreen->Hide();
  ChangeButtonColor(*CharactersButton, SelectedColor);
  CharactersScreen->Show();
}

void MeStorePanelScript::ThemesButtonTapped() {
  CharactersScreen->Hide();
  ResetButtons();
  ThemesScreen->Show();
  ChangeButtonColor(*ThemesButton, SelectedColor);
}

void MeStorePanelScript::ResetButtons() {
  ChangeButtonColor(*CharactersButton, UnSelectedColor);
  ChangeButtonColor(*ThemesButton, UnSelectedColor);
}

void MeStorePanelScript::ChangeButtonColor(engine::Button& button, engine::Color color) {
  button.SetNormalColor(color);
  button.ApplyLook();
}

void MeStorePanelScript::ShowGameElement(const GameElement& element) {
  if (element.Type() == GameElementType::Outfit) {
    CharactersButtonTapped();
    wRobeSwitcher->ScrollToGameElement(element);
  } else if (element.Type() == GameElementType::Theme) {
    // The tab opens before the scroll because ThemeScrollSwitcher makes its cards when it is first
    // shown, and scrolling to a card that does not exist yet does nothing.
    ThemesButtonTapped();
    tSwitcher->ScrollToGameElement(element);
  }
}

}  // namespace tollimo
