#pragma once

#include "engine/scene/object.h"

namespace engine {
class Button;
class Label;
class Layout;
class Sprite;
}  // namespace engine

namespace tollimo {

/// The older level-up screen. Unlike LevelUpPanelScript it pays the level's coins itself, which LevelXPHandler has
/// already done by then, so nothing opens it.
class LevelUpgradeManagerScript final : public engine::Component {
 public:
  engine::Handle<engine::Object> m_LevelUpgradeConatiner, m_Text_Reward, m_CoinsContainer, m_CharacterContainer;
  engine::Handle<engine::Button> m_CloseButton;
  engine::Handle<engine::Label> m_lbl_LevelNumber, m_lbl_RewardCoin, m_lbl_CharaterName;
  engine::Handle<engine::Sprite> m_CharacterImage;
  engine::Handle<engine::Layout> table;

  void ShowLevelUpSceen();
  void CloseButtonOnTap();

 private:
  void OnStart() override;
  engine::Routine DrawLevelUp(float delay, bool isHaveCoin, int rewardCoins, bool isUnlockedChar);

  engine::Vec3 TextRewardPos{0}, TablePos{0};
};

LevelUpgradeManagerScript& BuildOlderLevelUpScreen(engine::Object& parent);

}  // namespace tollimo
