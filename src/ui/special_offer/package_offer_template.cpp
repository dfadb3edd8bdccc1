/*
 * Fills the popup from an offer and takes it through a purchase. SetItem stores the offer and sets
 * the texts and pictures; BuyButtonTapped then buys that stored offer. The result arrives in
 * PurchaseEnded, which publishes it and closes the popup, opening the purchase popup as well if
 * the offer cannot be bought as things stand. After a successful top-up, TopUpEnded tries the same
 * offer again.
 */
#include "ui/special_offer/package_offer_template.h"

#include <cmath>

#include "content/game_theme.h"
#include "content/special_offer.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "framework/messaging/message_broker.h"
#include "framework/text/game_messages.h"
#include "framework/util/callback_guard.h"
#include "framework/util/text.h"
#include "framework/util/util.h"
#include "shell/assets/asset_manager.h"
#include "ui/popup_manager/popup_manager.h"
#include "ui/popup_manager/video_offer.h"

namespace tollimo {
namespace {

/// Whether there was anything to show.
bool ShowOrHide(const engine::Handle<engine::Sprite>& sprite, const std::string& picture) {
  // An absent sprite counts as nothing shown, even when a picture is named.
  if (!sprite) return false;
  if (!picture.empty()) sprite->SetPicture(picture);
  sprite->SetActive(!picture.empty());
  return !picture.empty();
}

}  // namespace

void PackageOfferTemplate::OnCreate() {
  OfferScreen::OnCreate();
  BuyButton->OnClick.Add(this, &PackageOfferTemplate::BuyButtonTapped);
}

void PackageOfferTemplate::OnShow() {
  Util::Log(_offer ? "PackageOfferTemplate showing " + _offer->Id() : "PackageOfferTemplate has no Item");
  // Undoes RanOut from an earlier showing. It must come before the base call, which may find the
  // time already over and disable the button again.
  BuyButton->SetEnabled(true);
  OfferScreen::OnShow();
}

void PackageOfferTemplate::RanOut() { BuyButton->SetEnabled(false); }

void PackageOfferTemplate::SetItem(std::shared_ptr<SpecialOfferItem> item) {
  Util::Log("PackageOfferTemplate setting Item");
  _offer = std::move(item);
  // A null offer is stored, but the widgets keep what the previous offer put there.
  if (!_offer) return;
  CostLabel->SetText(Util::Format("{0}", _offer->Cost()));
  ShowOrHide(CurrIconSprite, _offer->CurrencyImage());
  TitleLabel->SetText(_offer->Title());

  const auto fields = _offer->ComposableOfferFields();
  ShowOrHide(CharacterSprite, fields->CharacterSpriteName());
  ShowOrHide(Item1Sprite, fields->Item1SpriteName());
  ShowOrHide(Item2Sprite, fields->Item2SpriteName());
  ShowBackground();
  // Overlay and theme template exclude each other: the template is hidden only when an overlay is
  // really shown.
  ThemeTemplate->SetActive(!ShowOrHide(OverlayTexture, fields->OverlayTextureName()));
}

void PackageOfferTemplate::ShowBackground() {
  std::string picture = _offer->ComposableOfferFields()->BackgroundTextureName();
  // Without a background name the picture stays as it was, and the theme is not looked up either.
  if (picture.empty() || !ThemeTexture) return;
  const auto element = _offer->GameElementToOpenStoreAt();
  if (element && _offer->ContentType() == GameElementType::Theme) {
    const auto sold = GameThemeManager::GetGameTheme(element->Id());
    const Theme* theme = sold ? AssetManager::instance->GetTheme(sold->Id()) : nullptr;
    Util::Log(Util::Format("PackageOfferTemplate theme {0} is missing: {1}", element->Id(), theme == nullptr));
    // The theme's first background replaces the offer's picture, which remains the fallback when
    // the theme is not found or has none.
    if (theme && !theme->ThemeBackground.empty()) picture = theme->ThemeBackground.front().BackgroundTexture;
  }
  ThemeTexture->SetPicture(picture);
}

void PackageOfferTemplate::BuyButtonTapped() {
  if (!_offer) return;
  if (!video_offer::IsOnline()) return video_offer::AlertOffline("Purchase");
  PopupManager::Instance->ShowLoading(GameMessages::CONNECTING_MESSAGE());
  _offer->Purchase([this](PurchaseStatus status, const std::string&) { PurchaseEnded(status); });
}

void PackageOfferTemplate::PurchaseEnded(PurchaseStatus status) {
  const bool bought = status == PurchaseStatus::Success;
  MessageBroker::Publish(bought ? Messages::HomeOfferPurchaseSuccessful : Messages::HomeOfferPurchaseFailed, "OFFER",
                         _offer->Id());
  // A purchase that fails although CanPurchase is true brings no top-up and only closes the popup.
  if (!bought && !_offer->CanPurchase()) {
    // The fraction is dropped before the conversion, so a cost of 9.9 is passed as 9.
    PopupManager::Instance->ShowPurchasePopup(
        _offer->CurrencyCode() == GameElementCurrencyType::Ladoo, Util::RoundToInt(std::trunc(_offer->Cost())),
        CallbackGuard::VerifyCallback(
            this, [this](bool wentAhead, PurchaseStatus result) { TopUpEnded(wentAhead, result); }));
  }
  PopupManager::Instance->HideLoading();
  Hide();
}

void PackageOfferTemplate::TopUpEnded(bool wentAhead, PurchaseStatus status) {
  // Backing out counts as a cancel whatever status came with it, so it neither buys again nor
  // shows the failure message.
  if (!wentAhead) status = PurchaseStatus::Cancelled;
  if (status == PurchaseStatus::Success) BuyButtonTapped();
  PopupManager::Instance->HideLoading();
  if (status == PurchaseStatus::Failure) PopupManager::Instance->ShowMessage(GameMessages::PURCHASE_FAILED_MESSAGE());
}

}  // namespace tollimo
