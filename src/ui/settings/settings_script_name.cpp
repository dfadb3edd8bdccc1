// Changing the player's name, which the backend has to agree to.

#include "backend/tollimo_api.h"
#include "engine/render/label.h"
#include "engine/ui/text_input.h"
#include "framework/device/etcetera.h"
#include "framework/messaging/message_broker.h"
#include "framework/util/callback_guard.h"
#include "platform/device.h"
#include "profile/player_profile.h"
#include "ui/name_popup/player_name.h"
#include "ui/popup_manager/popup_manager.h"
#include "ui/settings/settings_script.h"

namespace tollimo {
namespace {

using CallbackGuard::VerifyCallback;
using Text = const std::string&;

// How long the loading popup may wait for the name check. Running out takes the popup down but
// does not cancel the request.
constexpr float kLongestCheck = 30;

}  // namespace

// Serves both the button and the submit of the field. With the field hidden, a tap just opens it;
// with the field open, the same tap sends what was typed. Both need a connection.
void SettingsScript::NameChangeButtonOnTap() {
  if (!platform::Device::Current().IsOnline())
    return Etcetera::ShowAlert("No Internet", "You are not connected to the internet!", "Ok");
  MessageBroker::Publish(Messages::SettingsNameChangeTap);
  if (!m_PlayerInput->ActiveSelf()) return ToggleChangeButton(false);

  const std::string name = m_PlayerInput->Value();
  // A name of unfit length ends the attempt here, with the field still open.
  if (!player_name::CheckLength(name)) return;
  if (name == PlayerProfile::PlayerName())
    return Etcetera::ShowAlert("Name Change", "Cannot use previously used name!", "Ok");

  PopupManager::Instance->ShowLoading(player_name::kUpdating);
  Invoke("TimeoutLoading", kLongestCheck, &SettingsScript::TimeoutLoading);
  // The answer arrives after this method has returned, so the callback keeps its own copy of the
  // name.
  TollimoApi::PlayerCheckName(name, VerifyCallback(this, [this, name](bool isFree, Text offered, Text error) {
                                NameChecked(name, isFree, offered, error);
                              }));
}

// The order of the cases matters. A connection error must be picked out first, because any other
// error text is shown as a banned name. The flag isFree counts only once there is no error.
void SettingsScript::NameChecked(Text typed, bool isFree, Text offered, Text error) {
  TimeoutLoading();
  if (player_name::IsConnectionError(error)) return player_name::ShowUpdateFailure(error);
  if (!error.empty()) return Etcetera::ShowAlert("Banned Name", error, "Ok");
  if (isFree) return UpdateName(typed);
  // Reached only when the name is taken. An unregistered player gets no offer and goes back to the
  // current name.
  if (!TollimoApi::IsRegistered()) {
    return Etcetera::ShowAlert("Not registered",
                               "Your player is not registered. Please check your internet and try again later.", "Ok",
                               VerifyCallback(this, [this](Text) { ShowCurrentName(); }));
  }
  Etcetera::ShowAlert("Name Change",
                      typed + " is already taken. You will be called " + offered + ". Do you wish to continue?", "Yes",
                      "No", VerifyCallback(this, [this, typed](Text button) {
                        // Any other answer sends nothing and leaves the field open for another
                        // name.
                        if (button == "Yes") UpdateName(typed);
                      }));
}

void SettingsScript::UpdateName(Text name) {
  TollimoApi::PlayerUpdateName(name, VerifyCallback(this, [this](bool updated, Text error) {
                                 TimeoutLoading();
                                 if (!updated) return player_name::ShowUpdateFailure(error);
                                 // Only a successful update closes the field and shows the
                                 // profile's name; after a failure the field stays as it was,
                                 // ready for another try.
                                 ShowCurrentName();
                                 MessageBroker::Publish(Messages::AppPlayerNameHudRefresh);
                               }));
}

void SettingsScript::ShowCurrentName() {
  m_PlayerName->SetText(PlayerProfile::FullName());
  ToggleChangeButton(true);
}

void SettingsScript::ToggleChangeButton(bool isChange) {
  m_PlayerName->SetActive(isChange);
  m_NameChangeButtonLabel->SetText(isChange ? "Change" : "Ok");
  // Cleared in both directions, so editing begins with an empty field and an abandoned name does
  // not come back.
  m_PlayerInput->SetValue("");
  m_PlayerInput->SetActive(!isChange);
  m_PlayerInput->SetFocus(!isChange);
}

void SettingsScript::HideLoading() { PopupManager::Instance->HideLoading(); }

void SettingsScript::TimeoutLoading() {
  // The answer to a name check comes through here as well as the timer. If it arrives after 5
  // seconds, the call still due at 30 must go, or it could hide a loading popup that was opened
  // later for something else.
  CancelInvoke("TimeoutLoading");
  HideLoading();
}

void SettingsScript::RefreshMessageCallback() { m_PlayerName->SetText(PlayerProfile::PlayerName()); }

}  // namespace tollimo
