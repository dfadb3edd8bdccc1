#pragma once

#include <memory>

#include "content/purchase_status.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace tollimo {

class GameTheme;

/// Shows the themes on the room one at a time, with a button that selects an owned one and buys any other.
class ThemeSwitcher final : public engine::Component {
 public:
  engine::Handle<engine::Button> BuyButton, ThemeChangeButton, CloseButton;
  /// One of the two shows: "Select" or "Selected", or the price.
  engine::Handle<engine::Label> BuyButtonLabel, BuyButtonIconLabel;
  engine::Handle<engine::Sprite> CurrencyIconSprite;
  engine::Event<> OnSwitcherClosed;
  std::shared_ptr<GameTheme> SelectedTheme;
  engine::Handle<engine::Label> ThemeLabel;

  void PurchaseButtonTapped();
  void ThemeChangeButtonTapped();
  void CloseButtonTapped();
  /// The answer of the purchase popup, which may have granted what was missing.
  void OnInappPurchased(bool didTapPurchase, PurchaseStatus status);
  void InAppPurchaseCallback(PurchaseStatus status);

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

  void UpdateUIWithCurrentTheme();
  void PopulateThemeDetails(const GameTheme& theme);
  void MakeCurrent();

  /// The place of the shown theme in the catalogue, from 1.
  int currentThemeIndex = 0;
};

}  // namespace tollimo
