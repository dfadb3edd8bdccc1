/*
 * Wraps the platform's plug-in in one shared object and turns its events into the callbacks that
 * callers passed. Login and the share dialog store their callback and then call the plug-in; the
 * event handlers, subscribed once in the constructor, later run whatever is stored. After a
 * successful login the profile is requested first, and the callers are told when that reply is in.
 * The user's id, the token and the counters live in LocalStorage, the profile only in memory.
 */
#include "services/facebook/facebook_sdk.h"

#include "content/rules/game_settings.h"
#include "framework/messaging/message_broker.h"
#include "framework/storage/local_storage.h"
#include "framework/util/util.h"
#include "platform/facebook_plugin.h"

namespace tollimo {
namespace {

namespace Keys = LocalStorageKeys;
using platform::FacebookPlugin;

FacebookPlugin& Plugin() { return FacebookPlugin::Current(); }
LocalStorage& Save() { return LocalStorage::Instance(); }

// By value, as the callback may start another login or share, which replaces it.
template <class Value>
void Tell(std::function<void(Value)> callback, std::type_identity_t<Value> value) {
  if (callback) callback(value);
}

}  // namespace

FacebookSDK& FacebookSDK::Instance() {
  static FacebookSDK _Instance;
  return _Instance;
}

FacebookSDK::FacebookSDK() {
  // Read before Init, as a session opened from there on could store an id and pass for a user
  // saved by an earlier run.
  const bool hasUser = Save().HasKey(Keys::FACEBOOK_USER_ID);
  // The handlers are added before Init, so that an event raised during it is not missed.
  Plugin().OnSessionOpened.Add(this, &FacebookSDK::AuthSuccess);
  Plugin().OnLoginFailed.Add(this, &FacebookSDK::AuthFailure);
  Plugin().OnShareFailed.Add(this, &FacebookSDK::DialogFailedEventHandler);
  Plugin().OnShareSucceeded.Add(this, &FacebookSDK::DialogCompletedWithUrlEvent);
  Plugin().Init(true);
  Plugin().SetLoginBehaviour(FacebookPlugin::LoginBehaviour::NativeWithFallback);
  if (hasUser) CheckAndUpdateAuthToken(Plugin().AccessToken().value_or(""));
}

// Only replaces a token that is already stored. An empty token, an unchanged one or a save without
// a token leaves everything as it is.
void FacebookSDK::CheckAndUpdateAuthToken(Text authToken) {
  const auto stored = Save().GetString(Keys::FACEBOOK_ACCESS_TOKEN);
  if (!authToken.empty() && stored && *stored != authToken) Save().SetString(Keys::FACEBOOK_ACCESS_TOKEN, authToken);
}

bool FacebookSDK::IsLoggedIn() const { return Plugin().IsSessionValid(); }

// The loaded profile comes first. The saved id fills in until one has arrived, for example just
// after the game starts.
std::string FacebookSDK::UserId() const {
  return _UserProfile.Has("id") ? _UserProfile["id"].ToString() : Save().GetStringOrDefault(Keys::FACEBOOK_USER_ID);
}

std::string FacebookSDK::AccessToken() const {
  return Plugin().AccessToken().value_or(Save().GetStringOrDefault(Keys::FACEBOOK_ACCESS_TOKEN));
}

int FacebookSDK::FacebookFailureCount() { return Save().GetInt(Keys::FACEBOOK_FAILED_COUNT); }
int FacebookSDK::FBConnectShownLevel() const { return Save().GetInt(Keys::FB_CONNECT_POPUP_SHOWN_LEVEL); }
void FacebookSDK::SetFBConnectShownLevel(int level) { Save().SetInt(Keys::FB_CONNECT_POPUP_SHOWN_LEVEL, level); }
int FacebookSDK::FBConnectShownCount() const { return Save().GetInt(Keys::FB_CONNECT_POPUP_SHOWN_COUNT); }
void FacebookSDK::SetFBConnectShownCount(int count) { Save().SetInt(Keys::FB_CONNECT_POPUP_SHOWN_COUNT, count); }

void FacebookSDK::Login(Callback authCallback, ProfileCallback profileReceived) {
  Login(FACEBOOK_PERMISSIONS, std::move(authCallback), std::move(profileReceived));
}

void FacebookSDK::Login(const std::vector<std::string>& scope, Callback authCallback, ProfileCallback profileReceived) {
  // Both callbacks must be in place before the plug-in is called, since AuthSuccess and
  // AuthFailure read them from these fields. An empty one also replaces the old one, so an earlier
  // caller is not told about this login.
  _UserAuthCallback = std::move(authCallback);
  _UserProfileReceived = std::move(profileReceived);
  Plugin().Login(scope);
}

void FacebookSDK::AuthSuccess() {
  Save().SetString(Keys::FACEBOOK_ACCESS_TOKEN, Plugin().AccessToken().value_or(""));
  // A profile left from a login that lapsed may be somebody else's.
  _UserProfile = {};
  // The reset above is also what lets this fetch run: LoadUserProfile returns without calling back
  // while a profile is held, and the login would then go unanswered.
  LoadUserProfile([this](const JsonObject& profile) {
    // The order matters to listeners: the profile is handed over first, then the login is
    // confirmed, and the broadcast comes last.
    Tell(_UserProfileReceived, profile);
    Tell(_UserAuthCallback, true);
    MessageBroker::Publish(Messages::AppFacebookConnected);
  });
}

void FacebookSDK::AuthFailure(Text error) {
  Util::Log("[FacebookSDK] Login failed - " + error);
  Save().Increment(Keys::FACEBOOK_FAILED_COUNT);
  Tell(_UserAuthCallback, false);
}

void FacebookSDK::LoadUserProfile(ProfileCallback callback) {
  if (!IsLoggedIn() || _UserProfile) return;
  Plugin().Graph("me", "GET", [this, callback = std::move(callback)](Text /*error*/, Text result) {
    Util::Log("[FacebookSDK] LoadUserProfile");
    const JsonObject reply = Json::TryParse(result).AsObject();
    // The Graph API can report a failure inside the reply, as an "error" member. Such a reply must
    // not be kept as a profile.
    _UserProfile = reply.Has("error") ? JsonObject() : reply;
    if (_UserProfile) {
      Util::Log("[FacebookSDK] LoadUserProfile Success - " + UserId());
      // The profile is already set here, so UserId takes the id from it where it has one, and the
      // save moves on from the previous user's.
      Save().SetString(Keys::FACEBOOK_USER_ID, UserId());
    } else {
      Util::Log("[FacebookSDK] LoadUserProfile Error - " + result);
    }
    // Passes a copy, as the callback may log out and so reset _UserProfile while it still reads
    // its argument.
    Tell(callback, JsonObject(_UserProfile));
  });
}

void FacebookSDK::Logout() {
  Save().DeleteKey(Keys::FACEBOOK_USER_ID);
  Save().DeleteKey(Keys::FACEBOOK_ACCESS_TOKEN);
  _UserProfile = {};
  Plugin().Logout();
  // Published last, so that a listener that asks for UserId finds neither a profile nor a saved id
  // of the old user.
  MessageBroker::Publish(Messages::AppFacebookLoggedOut);
}

void FacebookSDK::ShowShareDialog(Callback callback) {
  const auto settings = GameSettingsManager::ConfigDetails();
  // Without loaded settings the app's own image takes the place of the configured picture.
  const std::string picture = settings ? settings->FBShareURL() : GameConfig::AppImageURL();
  ShowShareDialog(GameConfig::AppName, GameConfig::ShareURL(), picture, "Play with Tollimo", std::move(callback));
}

void FacebookSDK::ShowShareDialog(Text name, Text link, Text pictureURL, Text description, Callback callback) {
  // Stored before the dialog opens, because its outcome arrives through the two Dialog handlers
  // below.
  _ShowRequestDialogCallback = std::move(callback);
  FacebookPlugin::Parameters parameters = {
      {"contentTitle", name}, {"contentURL", link}, {"contentDescription", description}};
  // With no picture the parameter is left out rather than sent empty.
  if (!pictureURL.empty()) parameters.emplace_back("imageURL", pictureURL);
  Plugin().ShowShareDialog(parameters);
}

void FacebookSDK::DialogCompletedWithUrlEvent(Text response) {
  Util::Log("[FacebookSDK] DialogCompletedWithUrlEvent - " + response);
  Tell(_ShowRequestDialogCallback, true);
}

void FacebookSDK::DialogFailedEventHandler(Text error) {
  Util::Log("[FacebookSDK] DialogFailedEventHandler - " + error);
  Tell(_ShowRequestDialogCallback, false);
}

void FacebookSDK::OnGameViewShown(bool isShown) { Util::Log(Util::Format("[FacebookSDK] Game shown - {0}", isShown)); }

void FacebookSDK::ActivateApp() { Plugin().ActivateApp(); }
void FacebookSDK::DeactivateApp() { Plugin().DeactivateApp(); }

}  // namespace tollimo
