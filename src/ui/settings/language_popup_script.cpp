/*
 * Ticks one of the two toggles from the saved language or from a tap, then saves and announces a
 * choice that differs from the profile.
 */
#include "ui/settings/language_popup_script.h"

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "framework/messaging/message_broker.h"
#include "profile/player_profile.h"

namespace tollimo {

void LanguagePopupScript::OnCreate() {
  for (const bool english : {true, false}) {
    (english ? EnglishButton : HinglishButton)->button().OnClick.Add(this, [this, english] {
      // Must come before LanguageButtonOnTap, which reads the choice back from EnglishButton
      // instead of being given it.
      Tick(english);
      LanguageButtonOnTap();
    });
  }
}

void LanguagePopupScript::OnShow() { Tick(PlayerProfile::IsLanguageEnglish()); }

void LanguagePopupScript::Tick(bool english) {
  EnglishButton->SetValue(english);
  HinglishButton->SetValue(!english);
}

void LanguagePopupScript::LanguageButtonOnTap() {
  const bool english = EnglishButton->Value();
  // A tap on the language already in use saves and publishes nothing.
  if (english == PlayerProfile::IsLanguageEnglish()) return;
  PlayerProfile::SetIsLanguageEnglish(english);
  MessageBroker::Publish(Messages::SettingsLanguageSelected, "language", english ? "english" : "hinglish");
}

}  // namespace tollimo
