#pragma once

#include <string>

#include "engine/scene/event.h"
#include "platform/game_center.h"

namespace tollimo {

/// The way to the native game-centre code and back. The answer to a login is a native message to
/// "onNativeLoginCallback" of the receiver "VeskGameCenterBridge".
class VeskGameCenterBridge {
 public:
  enum class GCLoginStatus { Success, LoginViewPresent, Error };

  static constexpr char GC_LOGIN_STATUS_SUCCESS[] = "success";
  static constexpr char GC_LOGIN_STATUS_VIEW_PRESENT[] = "login";
  static constexpr char GC_LOGIN_STATUS_ERROR[] = "error";

  static engine::Event<GCLoginStatus>& OnLoginCallback();

  static bool IsAuthenticated() { return Native().IsAuthenticated(); }
  static bool IsLoginViewPresent() { return Native().IsLoginViewPresent(); }
  static std::string PlayerId() { return Native().PlayerId(); }
  static std::string PlayerAlias() { return Native().PlayerAlias(); }
  static void Login() { Native().Login(); }
  static void ShowLoginView() { Native().ShowLoginView(); }
  static std::string GetLastError() { return Native().GetLastError(); }
  static void UnlockAchievement(const std::string& achievementId) { Native().UnlockAchievement(achievementId); }
  static void ShowAchievements() { Native().ShowAchievements(); }

  /// Any status that it does not know is an error.
  static void onNativeLoginCallback(const std::string& statusStr);

 private:
  static platform::GameCenter& Native();
  static void Register();
};

}  // namespace tollimo
