/*
 * Applies the saved sound switch at start and flips it on a tap. The setting is the only state:
 * the tap writes it, and the picture is read from it on every frame.
 */
#include "ui/buttons/sound_button_script.h"

#include "character/main_controller.h"
#include "engine/ui/button.h"
#include "framework/messaging/message_broker.h"
#include "profile/settings.h"
#include "shell/sound/sound_manager.h"

namespace tollimo {

void SoundButtonScript::OnStart() {
  m_SoundButton->OnClick.Add(this, &SoundButtonScript::SoundButtonOnTap);
  SoundManager::instance->Mute(!Settings::IsSoundFxOn());
}

void SoundButtonScript::OnFrame() {
  // The settings screen has a switch of its own.
  if (m_SoundButton->ActiveInHierarchy()) SoundOffImage->SetActive(!Settings::IsSoundFxOn());
}

void SoundButtonScript::SoundButtonOnTap() {
  // The new value comes from the setting, not from the button, so a change made elsewhere is
  // respected.
  SwitchSound(!Settings::IsSoundFxOn());
  // Published after the switch, so a listener already reads the new setting.
  MessageBroker::Publish(Messages::SettingsSoundTap);
}

void SoundButtonScript::SwitchSound(bool on) {
  Settings::SetIsSoundFxOn(on);
  MainController::instance->Mute(!on);
  SoundManager::instance->Mute(!on);
}

}  // namespace tollimo
