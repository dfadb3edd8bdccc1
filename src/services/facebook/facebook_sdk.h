#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "framework/game_config.h"
#include "framework/models/json.h"

namespace tollimo {

class FacebookFriend;

/// The game's only door to Facebook: the login, the player's profile and the share dialog. The user's id and the access
/// token are kept in the save, and outlive the login. It shows nothing itself, and never logs the token.
class FacebookSDK final : public engine::Tracked {
 public:
  using Text = const std::string&;
  using Callback = std::function<void(bool)>;
  /// The profile is none when it could not be had.
  using ProfileCallback = std::function<void(const JsonObject& profile)>;
  using FriendsCallback = std::function<void(const std::vector<FacebookFriend>&)>;

  static constexpr DeploymentValue FACEBOOK_APP_ID = GameConfig::FacebookAppId;
  static inline const std::vector<std::string> FACEBOOK_PERMISSIONS = {"user_friends"};

  /// The first use initialises the plug-in.
  static FacebookSDK& Instance();

  bool IsLoggedIn() const;
  std::string UserId() const;
  std::string AccessToken() const;
  std::string Name() const { return _UserProfile["name"].ToString(); }
  std::string FirstName() const { return _UserProfile["first_name"].ToString(); }
  const JsonObject& UserProfile() const { return _UserProfile; }
  std::string AppId() const { return FACEBOOK_APP_ID(); }

  static int FacebookFailureCount();
  int FBConnectShownLevel() const;
  void SetFBConnectShownLevel(int level);
  int FBConnectShownCount() const;
  void SetFBConnectShownCount(int count);

  /// Only the callbacks of the latest login are kept. A login whose profile cannot be fetched still succeeds.
  void Login(Callback authCallback = {}, ProfileCallback profileReceived = {});
  void Login(const std::vector<std::string>& scope, Callback authCallback, ProfileCallback profileReceived);
  void Logout();
  /// Does nothing, and does not call back, while logged out or while a profile is held.
  void LoadUserProfile(ProfileCallback callback = {});

  /// Shares the game's page in the store. Only the callback of the latest dialog is kept.
  void ShowShareDialog(Callback callback);
  void ShowShareDialog(Text name, Text link, Text pictureURL, Text description, Callback callback);

  void ActivateApp();
  void DeactivateApp();

  // The game has no friends list: these never call back.
  void GetFriends(const FriendsCallback&) {}
  void GetFriendsToInvite(const FriendsCallback&) {}
  void ShowInviteDialog(const std::function<void(const std::vector<std::string>&)>&) {}

 private:
  FacebookSDK();
  void CheckAndUpdateAuthToken(Text authToken);
  void AuthSuccess();
  void AuthFailure(Text error);
  void DialogFailedEventHandler(Text error);
  void DialogCompletedWithUrlEvent(Text response);
  void OnGameViewShown(bool isShown);

  JsonObject _UserProfile;
  Callback _UserAuthCallback;
  ProfileCallback _UserProfileReceived;
  Callback _ShowRequestDialogCallback;
};

}  // namespace tollimo
