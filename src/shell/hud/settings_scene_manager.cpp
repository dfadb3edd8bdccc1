/*
 * Folds a strip of buttons in and out by scaling its height, and opens the settings screen behind
 * the parental gate. Both the button and CloseSettings go through SettingsButtonOnTap, which turns
 * the strip the other way.
 */
#include "shell/hud/settings_scene_manager.h"

#include "engine/ui/button.h"
#include "framework/messaging/message_broker.h"
#include "ui/popup_manager/popup_manager.h"

namespace tollimo {
namespace {

constexpr float kFoldSeconds = 0.3f;
constexpr engine::Vec3 kFolded{1, 0, 1}, kOpen{1, 1, 1};

}  // namespace

void SettingsSceneManager::OnStart() {
  if (!Instance) Instance = this;
  m_SettingsButton->OnClick.Add(this, &SettingsSceneManager::SettingsButtonOnTap);
  m_GameSettingsButton->OnClick.Add(this, &SettingsSceneManager::GameSettingsButtonOnTap);
  m_ButtonsContainer->scale = kFolded;
  m_ButtonsContainer->Hide();
  ButtonBG->scale = kOpen;
  if (RecordButton) RecordButton->Hide();
}

void SettingsSceneManager::SettingsButtonOnTap() {
  // The container stays active until a fold has ended, so a tap while it is still unfolding folds
  // it in.
  const bool folding = m_ButtonsContainer->ActiveSelf();
  m_ButtonsContainer->Show();
  _fold.Destroy();
  _fold = engine::Tween::To(*m_ButtonsContainer, kFoldSeconds).Scale(folding ? kFolded : kOpen).Eased(engine::Ease::In);
  // A wait left from an earlier tap would hide a panel that has been opened again since.
  StopAllRoutines();
  // Waits as long as the tween runs, so the strip disappears only when flat.
  if (folding) StartRoutine(SetButtonsContainerActive(kFoldSeconds, false));
}

void SettingsSceneManager::CloseSettings() {
  // The tap is a toggle: called on a folded strip, it would open it.
  if (m_ButtonsContainer->scale.y >= 1) SettingsButtonOnTap();
}

engine::Routine SettingsSceneManager::SetButtonsContainerActive(float delay, bool bValue) {
  co_await engine::Seconds(delay);
  m_ButtonsContainer->SetActive(bValue);
}

void SettingsSceneManager::GameSettingsButtonOnTap() {
  if (GameSettingsPanel && GameSettingsPanel->ActiveSelf()) return;
  PopupManager::Instance->ShowParentGate([panel = GameSettingsPanel](bool passed) {
    if (!passed) return;
    MessageBroker::Publish(Messages::HomeSettingsTap);
    if (panel) panel->Show();
  });
}

}  // namespace tollimo
