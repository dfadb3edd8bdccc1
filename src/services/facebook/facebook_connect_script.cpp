/*
 * Runs a screen's connect, log-out and share buttons. A tap first needs the network; connecting,
 * or sharing while logged out, then has to pass the parental gate. Both flows put up a loading
 * message, start the same named timer and ask FacebookSDK, whose answer comes back to a handler
 * that hides the message, sets the buttons and raises an event. Logging out needs neither gate nor
 * wait.
 */
#include "services/facebook/facebook_connect_script.h"

#include "backend/tollimo_api.h"
#include "engine/ui/button.h"
#include "framework/messaging/message_broker.h"
#include "framework/text/game_messages.h"
#include "framework/util/callback_guard.h"
#include "framework/util/util.h"
#include "services/facebook/facebook_sdk.h"
#include "services/require_network.h"
#include "shell/game_scene_manager.h"
#include "ui/popup_manager/popup_manager.h"

namespace tollimo {
namespace {

// Connecting and sharing use this one name, so a cancel by it stops whichever wait is running.
constexpr char kTimeout[] = "TimeoutFacebook";
constexpr float kTimeoutSeconds = 60;

bool IsLoggedIn() { return FacebookSDK::Instance().IsLoggedIn(); }

// A screen may lack some of the buttons, so an empty handle is skipped.
void SetShown(const engine::Handle<engine::Button>& button, bool shown) {
  if (button) button->SetActive(shown);
}

void LogLogin(bool status) { Util::Log(Util::Format("[FACEBOOK] Login Status: {0}", status)); }

void Alert(const char* message) {
  Etcetera::ShowAlert(GameMessages::Facebook(), ScriptLocalization::Get(message), GameMessages::OK());
}

}  // namespace

void FacebookConnectScript::OnCreate() {
  if (m_ConnectButton) m_ConnectButton->OnClick.Add(this, &FacebookConnectScript::ConnectButtonOnTap);
  if (m_LogOutButton) m_LogOutButton->OnClick.Add(this, &FacebookConnectScript::LogoutButtonOnTap);
  if (m_ShareButton) m_ShareButton->OnClick.Add(this, &FacebookConnectScript::ShareButtonOnTap);
}

void FacebookConnectScript::OnHide() {
  SetShown(m_ConnectButton, false);
  SetShown(m_ShareButton, false);
  // Otherwise the time-out could bring the buttons back and raise OnFbTimedOut after the screen
  // has gone.
  CancelInvoke(kTimeout);
}

// Connect and log out are opposites of the login state. Share is shown either way, as it asks for
// a login itself when one is needed.
void FacebookConnectScript::ResetButtons() {
  SetShown(m_ConnectButton, !IsLoggedIn());
  ShowLogoutButton(IsLoggedIn());
  SetShown(m_ShareButton, true);
}

void FacebookConnectScript::ShowLogoutButton(bool value) { SetShown(m_LogOutButton, value); }

void FacebookConnectScript::ShowLoadingMessage(const std::string& message) {
  PopupManager::Instance->ShowLoading(message);
}

void FacebookConnectScript::HideLoading() { PopupManager::Instance->HideLoading(); }

void FacebookConnectScript::BehindGate(void (FacebookConnectScript::*action)()) {
  PopupManager::Instance->ShowParentGate(CallbackGuard::VerifyCallback(this, [this, action](bool passed) {
    // A refusal needs no clean-up: no button has been hidden and no wait begun before the gate is
    // passed.
    if (passed) (this->*action)();
  }));
}

// Binds a member handler to this object, which gives the plain bool callback that FacebookSDK
// takes.
std::function<void(bool)> FacebookConnectScript::Guarded(void (FacebookConnectScript::*handler)(bool)) {
  return CallbackGuard::VerifyCallback(this, std::bind_front(handler, this));
}

void FacebookConnectScript::StartWaiting() {
  ShowLoadingMessage("Connecting...");
  Invoke(kTimeout, kTimeoutSeconds, &FacebookConnectScript::TimeoutFacebook);
}

// Gives the screen back to the player but does not withdraw the request. An answer that comes
// later still reaches its handler, which then sets the buttons by the result.
void FacebookConnectScript::TimeoutFacebook() {
  CancelInvoke(kTimeout);
  HideLoading();
  ResetButtons();
  OnFbTimedOut();
}

void FacebookConnectScript::ConnectButtonOnTap() {
  if (RequireNetwork()) BehindGate(&FacebookConnectScript::Connect);
}

void FacebookConnectScript::Connect() {
  SetShown(m_ConnectButton, false);
  OnConnectStarted();
  StartWaiting();
  // The login may already be there. Calling the handler directly ends the wait just begun and
  // raises the same events as a fresh login.
  if (IsLoggedIn()) {
    HandleConnectResult(true);
  } else {
    FacebookSDK::Instance().Login(Guarded(&FacebookConnectScript::HandleConnectResult));
  }
  MessageBroker::Publish(Messages::FacebookConnectTap, "VIA", GameSceneManager::Instance->ViaRoom());
}

void FacebookConnectScript::HandleConnectResult(bool status) {
  LogLogin(status);
  OnConnectEnded(status);
  TollimoApi::PlayerUpdate();
  // The two buttons swap: true shows log out and hides connect, false does the reverse.
  ShowLogoutButton(status);
  SetShown(m_ConnectButton, !status);
  HideLoading();
  if (status) return CancelInvoke(kTimeout);
  Alert("Failed to connect to Facebook.Try again");
}

void FacebookConnectScript::LogoutButtonOnTap() {
  if (!RequireNetwork()) return;
  ShowLogoutButton(false);
  SetShown(m_ConnectButton, true);
  FacebookSDK::Instance().Logout();
  OnLoggedOut();
}

void FacebookConnectScript::ShareButtonOnTap() {
  if (!RequireNetwork()) return;
  if (IsLoggedIn()) return Share();
  BehindGate(&FacebookConnectScript::Share);
}

void FacebookConnectScript::Share() {
  SetShown(m_ShareButton, false);
  StartWaiting();
  // This is reached both straight from a tap while logged in and through the gate while logged
  // out, so the login state decides here whether the dialog can open at once.
  if (IsLoggedIn()) return ShowShareDialog();
  FacebookSDK::Instance().Login(Guarded(&FacebookConnectScript::HandleShareLogin));
}

void FacebookConnectScript::HandleShareLogin(bool status) {
  LogLogin(status);
  OnConnectEnded(status);
  if (status) {
    // The dialog gets a full 60 s of its own. A login answered after 50 s would otherwise leave it
    // only 10.
    CancelInvoke(kTimeout);
    Invoke(kTimeout, kTimeoutSeconds, &FacebookConnectScript::TimeoutFacebook);
    return ShowShareDialog();
  }
  SetShown(m_ShareButton, true);
  HideLoading();
  Alert("You need to allow Tollimo on Facebook to get your reward.");
}

void FacebookConnectScript::ShowShareDialog() {
  FacebookSDK::Instance().ShowShareDialog(Guarded(&FacebookConnectScript::HandleShareResult));
}

void FacebookConnectScript::HandleShareResult(bool status) {
  Util::Log(Util::Format("[FACEBOOK] ShowShare Status: {0}", status));
  HideLoading();
  CancelInvoke(kTimeout);
  // A time-out before a late success has brought the button back.
  SetShown(m_ShareButton, !status);
  OnSharedComplete(status);
}

}  // namespace tollimo
