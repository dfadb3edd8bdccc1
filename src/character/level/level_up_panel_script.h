#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace engine {
class Button;
class Label;
class Sprite;
class Tweener;
}  // namespace engine

namespace tollimo {

class Outfit;

/// Celebrates a new level: its number pops in, then its coins, beside the outfit that it unlocks. It grants nothing,
/// but marks the level's items as new. Closing it leads to the birthday party.
class LevelUpPanelScript final : public engine::Component {
 public:
  engine::Handle<engine::Label> LevelLabel, CoinRewardLabel;
  /// The two badges. Each carries a TweenScale.
  engine::Handle<engine::Object> LevelHUD, CoinReward;
  engine::Handle<engine::Object> UnlockedCharacterContainer;
  engine::Handle<engine::Sprite> UnlockedCharacter;
  engine::Handle<engine::Button> CloseButton, ViewButton;

  void ShowLevelHUD();
  void ShowCoinReward();
  void CloseButtonTapped();
  /// Closes, and shows the unlocked outfit in the wardrobe.
  void ViewButtonTapped();

 private:
  void OnCreate() override;
  void OnShow() override;
  static std::shared_ptr<Outfit> UnlockedOutfit();

  engine::Handle<engine::Tweener> LevelHUDTween, CoinRewardTween;
};

/// The panel, hidden, as "LevelUpPanel", with the handler that opens it and the older screen beside it.
LevelUpPanelScript& BuildLevelUpPanel(engine::Object& parent);

}  // namespace tollimo
