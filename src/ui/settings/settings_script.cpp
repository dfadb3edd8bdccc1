/*
 * Connects the controls of the settings screen, fills them from the saved profile and settings at
 * each show, and moves between the main panel and its sub-panels. A sub-panel opens through
 * ShowInsteadOfMain and closes through ReturnToMain, so which panel is active is the only record
 * of where the player is, and CloseButtonOnTap reads it. The sound toggles hold the opposite of
 * the saved setting, so reading and writing them both negate.
 */
#include "ui/settings/settings_script.h"

#include "backend/tollimo_api.h"
#include "content/outfit.h"
#include "content/rules/game_settings.h"
#include "engine/physics/collider.h"
#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "framework/device/etcetera.h"
#include "framework/game_config.h"
#include "framework/messaging/message_broker.h"
#include "framework/util/text.h"
#include "profile/player_profile.h"
#include "profile/settings.h"
#include "services/facebook/facebook_connect_script.h"
#include "shell/game_scene_manager.h"
#include "shell/sound/sound_manager.h"
#include "ui/buttons/open_link_on_click.h"
#include "ui/buttons/sound_button_script.h"
#include "ui/popup_manager/popup_manager.h"

namespace tollimo {
namespace {

constexpr char kHeader[] = "SETTINGS";
/// How far the credits roll by themselves.
constexpr float kCreditsEnd = 1821;

}  // namespace

void SettingsScript::OnCreate() {
  m_NameChangeButton->OnClick.Add(this, &SettingsScript::NameChangeButtonOnTap);
  m_PlayerInput->OnSubmit.Add(this, &SettingsScript::NameChangeButtonOnTap);
  m_LanguageButton->OnClick.Add(this, &SettingsScript::LanguageButtonOnTap);
  m_CloseButton->OnClick.Add(this, &SettingsScript::CloseButtonOnTap);
  m_ContactUsButton->OnClick.Add(this, &SettingsScript::ContactUsButtonOnTap);
  m_RateUsButton->OnClick.Add(this, &SettingsScript::RateUsButtonOnTap);
  m_CreditsButton->OnClick.Add(this, &SettingsScript::CreditsButtonOnTap);
  m_FAQButton->OnClick.Add(this, &SettingsScript::FAQButtonTapped);
  FacebookConnectObject->OnConnectEnded.Add(this, &SettingsScript::HandleFacebookConnection);
  FacebookConnectObject->OnLoggedOut.Add(this, &SettingsScript::HandleFacebookLoggedOut);
  MessageBroker::Subscribe(Messages::PlayerRegistered, this, &SettingsScript::RefreshMessageCallback);
}

void SettingsScript::OnShow() {
  const auto config = GameSettingsManager::ConfigDetails();
  // Uses the built-in address while there is no configuration yet, or when its link is empty.
  TermsLink->url = config && !config->TermsLink().empty() ? config->TermsLink() : GameConfig::TermsURL();
  m_PlayerName->SetText(PlayerProfile::FullName());
  m_Version->SetText(Util::Format("V {0}#{1}", TollimoApi::APP_VERSION(), TollimoApi::BUILD_VERSION()));
  // Negated because a ticked toggle means silence: music saved as on gives an unticked toggle.
  m_BGMusicButton->SetValue(!Settings::IsBackgroundMusicOn());
  m_SoundFXButton->SetValue(!Settings::IsSoundFxOn());
  ShowLanguage();
  GameHub->Show();
  TollimoApi::GetServerTime();
  TollimoApi::SyncData();
}

void SettingsScript::OnHide() {
  GameHub->Hide();
  ShowBottomDecal(false);
  UpdateHeader(kHeader);
}

void SettingsScript::CloseButtonOnTap() {
  // Runs before the checks below, so a tap on the close button also drops a name that is being
  // typed, whichever way it goes on.
  ToggleChangeButton(true);
  // Leaving a sub-panel uses up the tap, so closing the screen from the credits takes two taps.
  if (m_LanguagePopup->ActiveSelf()) return HideLanguagePopup();
  if (m_CreditsPanel->ActiveSelf()) return HideCredits();
  if (m_FAQPanel->ActiveSelf()) return HideFAQ();
  MessageBroker::Publish(Messages::SettingsCloseTap);
  Hide();
}

void SettingsScript::MusicButtonOnTap() {
  // A toggle also reports when it is merely set to what is saved.
  const bool on = !m_BGMusicButton->Value();
  // Without this, showing the screen could restart the music and publish a tap that nobody made.
  if (on == Settings::IsBackgroundMusicOn()) return;
  Settings::SetIsBackgroundMusicOn(on);
  on ? SoundManager::instance->StartMenuMusic() : SoundManager::instance->StopMenuMusic();
  MessageBroker::Publish(Messages::SettingsMusicTap);
}

void SettingsScript::SoundButtonOnTap() {
  const bool on = !m_SoundFXButton->Value();
  // Guards against the same report from OnShow as in MusicButtonOnTap.
  if (on == Settings::IsSoundFxOn()) return;
  SoundButtonScript::SwitchSound(on);
  MessageBroker::Publish(Messages::SettingsSoundTap);
}

void SettingsScript::ContactUsButtonOnTap() {
  PopupManager::Instance->ShowParentGate([](bool passed) {
    // The message follows the gate, so an attempt that does not pass it is not published as a tap.
    if (!passed) return;
    Etcetera::SendSupportRequest();
    MessageBroker::Publish(Messages::SettingsContactUsTap);
  });
}

void SettingsScript::RateUsButtonOnTap() {
  PopupManager::Instance->ShowParentGate([](bool passed) {
    if (!passed) return;
    GameSceneManager::Instance->ShowRateUs();
    MessageBroker::Publish(Messages::SettingsRateUsTap);
  });
}

void SettingsScript::HandleFacebookConnection(bool connected) {
  // Comes first, so that the loading popup also goes away when the connection failed.
  HideLoading();
  // The gift is null after a failed connection or when no outfit is tied to Facebook, and then the
  // profile is neither changed nor saved.
  const auto gift = connected ? WardRobeManager::OutfitUnlockableWithFB() : nullptr;
  if (!gift) return;
  PlayerProfile::AddFeatureToInventory(gift->Id());
  PlayerProfile::Save();
}

void SettingsScript::ShowBottomDecal(bool value) {
  if (DuziDecal) DuziDecal->SetActive(value);
}

void SettingsScript::UpdateHeader(const std::string& text) { HeaderLabel->SetText(text); }

void SettingsScript::ShowLanguage() {
  m_Language->SetText(PlayerProfile::IsLanguageEnglish() ? "English" : "Hinglish");
}

// Hides the main panel as it shows the other, so the two are not on screen together. ReturnToMain
// undoes all of it, the decal included.
void SettingsScript::ShowInsteadOfMain(engine::Object& panel, const std::string& header) {
  UpdateHeader(header);
  m_MainSettingsPanel->Hide();
  panel.Show();
}

void SettingsScript::ReturnToMain(engine::Object& panel) {
  panel.Hide();
  ShowBottomDecal(false);
  m_MainSettingsPanel->Show();
  UpdateHeader(kHeader);
}

void SettingsScript::LanguageButtonOnTap() {
  ShowInsteadOfMain(*m_LanguagePopup, kHeader);
  ShowBottomDecal(true);
  MessageBroker::Publish(Messages::SettingsLanguageTap);
}

void SettingsScript::HideLanguagePopup() {
  // The popup may have changed the language, and the button on the main panel would otherwise keep
  // the old one until the next OnShow.
  ShowLanguage();
  ReturnToMain(*m_LanguagePopup);
}

void SettingsScript::FAQButtonTapped() { ShowInsteadOfMain(*m_FAQPanel, "FAQ"); }

void SettingsScript::HideFAQ() { ReturnToMain(*m_FAQPanel); }

void SettingsScript::CreditsButtonOnTap() {
  ShowInsteadOfMain(*m_CreditsPanel, "CREDITS");
  ShowBottomDecal(true);
  // So that a drag may begin anywhere on the text.
  const auto grip = m_CreditsLabel->object().Get<engine::BoxCollider>();
  // Measured at each opening. The text hangs from its top, so the centre lies half the height
  // below it: text 2250 high gives a grip of 2300 centred at -1150.
  grip->size.y = m_CreditsLabel->TextSize().y + 50;
  grip->centre = {0, -grip->size.y / 2, 0};
  // Takes the list back to the top before the roll begins, as the last visit may have left it
  // further down.
  m_CreditsScroll->ResetPosition();
  // Waits one second, then moves one unit every hundredth of a second, so the 1821 units take
  // about 18 seconds.
  InvokeRepeating("ScrollCredits", 1, 0.01f, &SettingsScript::ScrollCredits);
  MessageBroker::Publish(Messages::SettingsCreditsTap);
}

void SettingsScript::HideCredits() {
  // Stops a roll that is still under way, which would otherwise go on behind the main panel.
  CancelInvoke("ScrollCredits");
  ReturnToMain(*m_CreditsPanel);
}

void SettingsScript::ScrollCredits() {
  // A drag ends the roll for the rest of this visit, leaving the player in control. Opening the
  // credits again starts a new one.
  if (m_CreditsScroll->IsDragging() || m_CreditsScroll->Offset() >= kCreditsEnd) CancelInvoke("ScrollCredits");
  m_CreditsScroll->SetOffset(m_CreditsScroll->Offset() + 1);
}

}  // namespace tollimo
