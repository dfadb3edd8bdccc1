#pragma once

#include <string>

#include "engine/scene/object.h"

namespace engine {
class Button;
}

namespace tollimo {

/// Gives a screen its Facebook buttons: connect, log out and share. A login is always behind the parental gate, and
/// Facebook has 60 s to answer. The screen only listens to the events.
class FacebookConnectScript final : public engine::Component {
 public:
  /// Each may be absent.
  engine::Handle<engine::Button> m_ConnectButton, m_LogOutButton, m_ShareButton;

  engine::Event<> OnConnectStarted;
  /// With whether the player is logged in, also after the login of a share.
  engine::Event<bool> OnConnectEnded;
  engine::Event<> OnLoggedOut;
  engine::Event<bool> OnSharedComplete;
  engine::Event<> OnFbTimedOut;

  void ConnectButtonOnTap();
  void LogoutButtonOnTap();
  void ShareButtonOnTap();
  void ShowLogoutButton(bool value);
  void ShowLoadingMessage(const std::string& message);
  void HideLoading();
  void ShowShareDialog();

 private:
  void OnCreate() override;
  void OnShow() override { ResetButtons(); }
  void OnHide() override;

  void ResetButtons();
  void BehindGate(void (FacebookConnectScript::*action)());
  std::function<void(bool)> Guarded(void (FacebookConnectScript::*handler)(bool));
  void StartWaiting();
  void Connect();
  void Share();
  void HandleConnectResult(bool status);
  void HandleShareLogin(bool status);
  void HandleShareResult(bool status);
  void TimeoutFacebook();
};

enum class FacebookButtons { Connect, ConnectAndLogOut, Share };

/// As "FacebookConnectObject". Its buttons, "ConnectButton", "LogOutButton" and "ShareButton", all lie in one place.
FacebookConnectScript& BuildFacebookConnect(engine::Object& parent, FacebookButtons buttons, engine::Vec2 at,
                                            engine::Vec2 size = {280, 84});

}  // namespace tollimo
