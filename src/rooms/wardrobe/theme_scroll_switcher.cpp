/*
 * Lets the player try themes on the room and keep one. The first showing makes the cards, later
 * ones refresh them, and each then centres the current theme. A swipe or a tap reaches
 * UpdateTheme, which sets SelectedTheme and previews it, while only PurchaseButtonTapped writes
 * the choice to the profile. Hiding the carousel puts the profile's theme back, which ends a
 * preview that was not kept.
 */
#include "rooms/wardrobe/theme_scroll_switcher.h"

#include "content/game_theme.h"
#include "engine/ui/button.h"
#include "engine/ui/center_on_child.h"
#include "framework/messaging/message_broker.h"
#include "profile/player_profile.h"
#include "rooms/room_rules.h"
#include "rooms/wardrobe/theme_button.h"
#include "shell/assets/asset_manager.h"
#include "shell/game_scene_manager.h"

namespace tollimo {

void ThemeScrollSwitcher::OnShow() {
  SelectedTheme = PlayerProfile::CurrentTheme();
  scrollView->Show();
  // The cards stay when the carousel is hidden, so they are made only while the list is empty.
  if (ThemeButtonLists.empty()) {
    AllThemes = GameThemeManager::AllThemesExcept(GameThemeType::HoliTheme);
    PopulateThemes();
  } else {
    UpdateAllItems();
  }
  UpdateUIWithCurrentTheme();
  // Has to follow UpdateAllItems, whose rewind would otherwise move the row back to its first
  // card.
  if (const auto card = CardOf(ThemeButtonLists, PlayerProfile::CurrentThemeId())) CenterOn->CenterOn(*card);
  // Waits for a network, then shows the cards that UpdateItem left out.
  if (ShouldReloadItems) StartRoutine(CheckIfInternetOn());
}

void ThemeScrollSwitcher::OnHide() {
  if (GameSceneManager::Instance) GameSceneManager::Instance->SetThemeBG(PlayerProfile::CurrentTheme());
}

void ThemeScrollSwitcher::PopulateThemes() {
  for (const auto& theme : AllThemes) {
    engine::Object& card = engine::Scene::Instantiate(ThemeButtonTemplate, grid->object());
    card.Get<ThemeButton>()->SetButtonTheme(theme);
    card.Get<engine::Button>()->OnClick.Add(this, &ThemeScrollSwitcher::ThemeSelected);
    // The card must be in the list before UpdateItem runs, since that looks it up there by the
    // alias that SetButtonTheme has just set.
    ThemeButtonLists.emplace_back(card);
    UpdateItem(theme->Id());
  }
  // Runs after the loop, when UpdateItem has settled which cards are hidden.
  grid->Reposition();
}

void ThemeScrollSwitcher::UpdateAllItems() {
  for (const auto& theme : AllThemes) UpdateItem(theme->Id());
  Rewind();
}

void ThemeScrollSwitcher::UpdateItem(const std::string& itemId) {
  const auto card = CardOf(ThemeButtonLists, itemId);
  if (!card) return;
  ThemeButton& button = *card->Get<ThemeButton>();
  // A theme whose pictures are here shows even offline. One without them shows only while there is
  // a network.
  card->SetActive(AssetManager::IsFeatureDownloaded(button.ButtonTheme()->ShortName()) || HasNetwork());
  if (!card->ActiveSelf()) ShouldReloadItems = true;
  button.UpdateUI();
}

engine::Routine ThemeScrollSwitcher::CheckIfInternetOn() {
  while (!HasNetwork()) co_await engine::NextFrame();
  UpdateAllItems();
}

void ThemeScrollSwitcher::UpdateUIWithCurrentTheme() {
  // Clears the mark on every card first, or the previous theme would keep its own after a new
  // choice. The update below then marks the current one.
  ResetThemeButtons();
  if (const auto card = CardOf(ThemeButtonLists, PlayerProfile::CurrentThemeId())) card->Get<ThemeButton>()->UpdateUI();
  PopulateThemeDetails(PlayerProfile::CurrentTheme());
}

void ThemeScrollSwitcher::ResetThemeButtons() {
  for (const auto& card : ThemeButtonLists) card->Get<ThemeButton>()->IsSelectedSprite->Hide();
}

void ThemeScrollSwitcher::PopulateThemeDetails(const std::shared_ptr<GameTheme>& theme) {
  if (!theme) return;
  GameSceneManager::Instance->SetThemeBG(theme);
  ShowSelectButton(theme->Id() == PlayerProfile::CurrentThemeId());
  // Comes after ShowSelectButton, which shows the button. A theme without its pictures can be
  // looked at but not chosen.
  if (!AssetManager::IsFeatureDownloaded(theme->ShortName())) BuyButton->Hide();
}

void ThemeScrollSwitcher::DragFinished() {
  if (const auto card = CenterOn->CenteredObject()) UpdateTheme(*card);
}

void ThemeScrollSwitcher::UpdateTheme(engine::Object& button) {
  const auto card = button.Get<ThemeButton>();
  if (!card || !card->ButtonTheme()) return;
  SelectedTheme = card->ButtonTheme();
  PopulateThemeDetails(SelectedTheme);
}

void ThemeScrollSwitcher::ThemeSelected(engine::Object& button) {
  // A tap on the theme already being tried on does nothing, and does not centre its card either.
  if (SelectedTheme && SelectedTheme->Id() == button.alias) return;
  UpdateTheme(button);
  // The preview is already up by now. When the centring ends, DragFinished runs UpdateTheme again
  // for the card in the middle.
  CenterOn->CenterOn(button);
}

void ThemeScrollSwitcher::ScrollToGameElement(const GameElement& ge) {
  if (const auto card = CardOf(ThemeButtonLists, ge.Id())) ThemeSelected(*card);
}

void ThemeScrollSwitcher::GoToTheme(const GameTheme& theme) {
  if (const auto card = CardOf(ThemeButtonLists, theme.Id())) ThemeSelected(*card);
}

void ThemeScrollSwitcher::PurchaseButtonTapped() {
  // Keeping the current theme again would announce a choice that changes nothing.
  if (!SelectedTheme || SelectedTheme->Id() == PlayerProfile::CurrentThemeId()) return;
  MessageBroker::Publish(Messages::StoreThemeSelected, "TE", SelectedTheme->Name());
  // Stored before the update below, which reads the current id back from the profile for the mark
  // and the button's wording.
  PlayerProfile::SetCurrentThemeId(SelectedTheme->Id());
  UpdateUIWithCurrentTheme();
}

}  // namespace tollimo
