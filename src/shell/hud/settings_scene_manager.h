#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
}

namespace tollimo {

/// The small panel that folds out of the settings button, and the way from it, through the parental gate, to the
/// settings screen.
class SettingsSceneManager final : public engine::Component {
 public:
  static inline engine::Handle<SettingsSceneManager> Instance;

  engine::Handle<engine::Button> m_SettingsButton, m_GameSettingsButton;
  engine::Handle<engine::Object> m_ButtonsContainer, GameSettingsPanel, RecordButton, ButtonBG;

  void SettingsButtonOnTap();
  void GameSettingsButtonOnTap();
  /// Folds the panel in, unless it is still unfolding.
  void CloseSettings();
  engine::Routine SetButtonsContainerActive(float delay, bool bValue);

 private:
  void OnStart() override;

  engine::Tween _fold;
};

}  // namespace tollimo
