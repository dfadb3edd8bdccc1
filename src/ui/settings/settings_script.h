#pragma once

#include <string>

#include "engine/scene/object.h"

namespace engine {
class Button;
class Label;
class ScrollView;
class TextInput;
class Toggle;
}  // namespace engine

namespace tollimo {

class FacebookConnectScript;
class OpenLinkOnClick;

/// The settings screen, for grown-ups: the player's name, the language, the two sound switches, the accounts and the
/// ways to reach us. The language, the credits and the questions take the main panel's place in turn. Each visit also
/// syncs with the backend.
class SettingsScript final : public engine::Component {
  using ButtonRef = engine::Handle<engine::Button>;
  using LabelRef = engine::Handle<engine::Label>;
  using ObjectRef = engine::Handle<engine::Object>;

 public:
  ObjectRef m_MainSettingsPanel, m_LanguagePopup, m_CreditsPanel, m_FAQPanel;
  ButtonRef m_CloseButton, m_NameChangeButton, m_LanguageButton;
  ButtonRef m_ContactUsButton, m_RateUsButton, m_CreditsButton, m_FAQButton;
  LabelRef HeaderLabel, m_PlayerName, m_NameChangeButtonLabel, m_Language, m_Version, m_CreditsLabel;
  engine::Handle<engine::TextInput> m_PlayerInput;
  /// Ticked while that sound is off.
  engine::Handle<engine::Toggle> m_BGMusicButton, m_SoundFXButton;
  engine::Handle<engine::ScrollView> m_CreditsScroll;
  ObjectRef GameHub;
  engine::Handle<FacebookConnectScript> FacebookConnectObject;
  /// A decoration below the language and the credits. It may be absent.
  ObjectRef DuziDecal;
  engine::Handle<OpenLinkOnClick> TermsLink;

  /// Goes back to the main panel, and from there closes the screen.
  void CloseButtonOnTap();
  void MusicButtonOnTap();
  void SoundButtonOnTap();
  void ContactUsButtonOnTap();
  void RateUsButtonOnTap();
  void ShowBottomDecal(bool value);
  void UpdateHeader(const std::string& text);
  void HandleFacebookConnection(bool connected);
  void HandleFacebookLoggedOut() { HideLoading(); }
  /// The developer console does the unlocking.
  void UnlockAllForTesting() {}

  // The sub-panels.
  void LanguageButtonOnTap();
  void HideLanguagePopup();
  void FAQButtonTapped();
  void HideFAQ();
  void CreditsButtonOnTap();
  void CreditsCloseButtonOnTap() { HideCredits(); }
  void HideCredits();
  void ScrollCredits();

  // The name, in settings_script_name.cpp.
  void NameChangeButtonOnTap();
  /// True shows the name, and false the field for a new one.
  void ToggleChangeButton(bool isChange);
  void UpdateName(const std::string& name);
  void HideLoading();
  void TimeoutLoading();
  void RefreshMessageCallback();

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;
  void ShowLanguage();
  void ShowInsteadOfMain(engine::Object& panel, const std::string& header);
  void ReturnToMain(engine::Object& panel);
  void NameChecked(const std::string& typed, bool isFree, const std::string& offered, const std::string& error);
  void ShowCurrentName();
};

SettingsScript& BuildSettings(engine::Object& parent);

}  // namespace tollimo
