/*
 * Steps through the themes one at a time, previews the shown one on the background, and selects or
 * buys it on a tap. SelectedTheme is the preview and the profile holds the choice; they can differ
 * while the player browses, and OnHide drops a preview that was not made current. A purchase first
 * tries to pay in game currency and then asks through the popup, and both ways end in
 * InAppPurchaseCallback.
 */
#include "rooms/wardrobe/theme_switcher.h"

#include "content/game_theme.h"
#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "framework/messaging/message_broker.h"
#include "framework/text/game_messages.h"
#include "profile/player_profile.h"
#include "rooms/wardrobe/choice_carousel.h"
#include "shell/game_scene_manager.h"
#include "ui/popup_manager/popup_manager.h"

namespace tollimo {

void ThemeSwitcher::OnCreate() {
  BuyButton->OnClick.Add(this, &ThemeSwitcher::PurchaseButtonTapped);
  ThemeChangeButton->OnClick.Add(this, &ThemeSwitcher::ThemeChangeButtonTapped);
  CloseButton->OnClick.Add(this, &ThemeSwitcher::CloseButtonTapped);
}

void ThemeSwitcher::OnShow() {
  SelectedTheme = PlayerProfile::CurrentTheme();
  // A save may name a theme that the catalogue has lost.
  if (!SelectedTheme) SelectedTheme = GameThemeManager::GetGameThemeBySequence(1);
  if (!SelectedTheme) return;
  currentThemeIndex = SelectedTheme->SortId();
  UpdateUIWithCurrentTheme();
}

void ThemeSwitcher::OnHide() {
  SelectedTheme = PlayerProfile::CurrentTheme();
  if (GameSceneManager::Instance) GameSceneManager::Instance->SetThemeBG(SelectedTheme);
}

void ThemeSwitcher::UpdateUIWithCurrentTheme() {
  GameSceneManager::Instance->SetThemeBG(SelectedTheme);
  PopulateThemeDetails(*SelectedTheme);
}

void ThemeSwitcher::PopulateThemeDetails(const GameTheme& theme) {
  ThemeLabel->SetText(theme.Name());
  const bool owned = theme.IsPurchased();
  const auto current = PlayerProfile::CurrentTheme();
  DressSelectButton(*BuyButton, *BuyButtonLabel, owned && current && current->Name() == theme.Name());
  BuyButtonLabel->SetActive(owned);
  BuyButtonIconLabel->SetActive(!owned);
  if (owned) return;
  BuyButtonIconLabel->SetText(std::to_string(theme.CurrencyValue()));
  CurrencyIconSprite->SetPicture(theme.CurrencyImage());
}

void ThemeSwitcher::ThemeChangeButtonTapped() {
  // Wraps by hand, since places start at 1: of five themes, 4 leads to 5 and 5 back to 1.
  currentThemeIndex = currentThemeIndex < std::ssize(GameThemeManager::AllGameThemes()) ? currentThemeIndex + 1 : 1;
  const auto next = GameThemeManager::GetGameThemeBySequence(currentThemeIndex);
  // The index has already moved on, so a place without a theme costs one tap and the next tap
  // tries the place after it.
  if (!next) return;
  SelectedTheme = next;
  UpdateUIWithCurrentTheme();
}

void ThemeSwitcher::PurchaseButtonTapped() {
  if (!SelectedTheme) return;
  if (SelectedTheme->IsPurchased()) {
    if (SelectedTheme->Id() == PlayerProfile::CurrentThemeId()) return;
    MessageBroker::Publish(Messages::StoreThemeSelectTap, "Theme", SelectedTheme->Name());
    return MakeCurrent();
  }
  MessageBroker::Publish(Messages::StoreThemePurchaseTap);
  if (SelectedTheme->PurchaseWithInGameCurrency()) return InAppPurchaseCallback(PurchaseStatus::Success);

  // The handle lets the answer find the switcher gone, and the copied pointer keeps the wanted
  // theme alive for the comparison. A mismatch is passed on as an untapped popup, which ends as
  // cancelled.
  const auto answer = [self = engine::Handle<ThemeSwitcher>(this), wanted = SelectedTheme](bool tapped,
                                                                                           PurchaseStatus status) {
    // A late answer must not spend the coins on some other theme.
    if (self) self->OnInappPurchased(tapped && self->SelectedTheme == wanted, status);
  };
  PopupManager::Instance->ShowPurchasePopup(SelectedTheme->CurrencyTypeStr() == GameElementCurrencyType::Ladoo,
                                            SelectedTheme->CurrencyValue(), answer);
}

void ThemeSwitcher::OnInappPurchased(bool didTapPurchase, PurchaseStatus status) {
  if (!didTapPurchase || !SelectedTheme) return InAppPurchaseCallback(PurchaseStatus::Cancelled);
  // Success from the popup does not pay for the theme, so the payment is tried again here, and a
  // second refusal counts as a failure.
  const bool unpaid = status == PurchaseStatus::Success && !SelectedTheme->PurchaseWithInGameCurrency();
  InAppPurchaseCallback(unpaid ? PurchaseStatus::Failure : status);
}

void ThemeSwitcher::InAppPurchaseCallback(PurchaseStatus status) {
  PopupManager::Instance->HideLoading();
  if (status == PurchaseStatus::Failure) PopupManager::Instance->ShowMessage(GameMessages::PURCHASE_FAILED_MESSAGE());
  if (status != PurchaseStatus::Success) return;
  MessageBroker::Publish(Messages::StoreThemePurchased, "TP", SelectedTheme->Name());
  MakeCurrent();
}

void ThemeSwitcher::MakeCurrent() {
  // The profile changes first, because the redraw reads it to decide whether the button shows the
  // theme as selected.
  PlayerProfile::SetCurrentThemeId(SelectedTheme->Id());
  UpdateUIWithCurrentTheme();
}

void ThemeSwitcher::CloseButtonTapped() {
  // WardRobeSwitcher's listener hides this object itself before it brings its own buttons back, so
  // it does not depend on the Hide below.
  OnSwitcherClosed();
  Hide();
}

}  // namespace tollimo
