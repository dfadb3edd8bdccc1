#pragma once

#include "content/purchase_status.h"
#include "ui/special_offer/offer_screen.h"

namespace tollimo {

/// The popup that sells a special offer. Any attempt to buy closes it.
class PackageOfferTemplate final : public OfferScreen {
 public:
  engine::Handle<engine::Button> BuyButton;
  engine::Handle<engine::Label> TitleLabel, CostLabel;
  engine::Handle<engine::Sprite> CurrIconSprite, CharacterSprite, Item1Sprite, Item2Sprite, ThemeTexture,
      OverlayTexture;
  /// Shown for an offer without an overlay of its own.
  engine::Handle<engine::Object> ThemeTemplate;

  const std::shared_ptr<SpecialOfferItem>& Item() const { return _offer; }
  void SetItem(std::shared_ptr<SpecialOfferItem> item);
  void BuyButtonTapped();

 private:
  void OnCreate() override;
  void OnShow() override;
  void RanOut() override;
  void ShowBackground();
  void PurchaseEnded(PurchaseStatus status);
  void TopUpEnded(bool wentAhead, PurchaseStatus status);
};

PackageOfferTemplate& BuildPackageOffer(engine::Object& parent);

}  // namespace tollimo
