/*
 * Presents FacebookSDK as a hub: identity and login state are passed through, and a flag in the
 * save is held while a login is unanswered. If the flag is still set at construction, the answer
 * never arrived, and the profile is loaded then if the session is valid.
 */
#include "services/gamehub/facebook_hub.h"

#include "framework/storage/local_storage.h"
#include "framework/util/callback_guard.h"
#include "framework/util/util.h"
#include "services/facebook/facebook_sdk.h"

namespace tollimo::GameHub {
namespace {

bool IsWaiting() { return LocalStorage::Instance().GetBool(LocalStorageKeys::FACEBOOK_WAIT_FOR_CALLBACK); }
void SetIsWaiting(bool value) { LocalStorage::Instance().SetBool(LocalStorageKeys::FACEBOOK_WAIT_FOR_CALLBACK, value); }

}  // namespace

Facebook::Facebook() {
  Util::Log(Util::Format("[Facebook-GameHub] IsWaiting : {0}", IsWaiting()));
  if (!IsWaiting()) return;
  // Cleared first, so one interrupted login is followed up only once.
  SetIsWaiting(false);
  if (IsLoggedIn()) FacebookSDK::Instance().LoadUserProfile();
}

std::optional<std::string> Facebook::Id() const { return FacebookSDK::Instance().UserId(); }
std::optional<std::string> Facebook::Alias() const { return FacebookSDK::Instance().Name(); }
bool Facebook::IsLoggedIn() const { return FacebookSDK::Instance().IsLoggedIn(); }

void Facebook::Login(Completion completion) {
  SetIsWaiting(true);
  FacebookSDK::Instance().Login(CallbackGuard::VerifyCallback(this, [this, completion](bool success) {
    // Must come before the completion, which may start another login and set the flag again.
    SetIsWaiting(false);
    Complete(completion, success, "");
    RaiseOnLogin(success, "");
  }));
}

void Facebook::Logout() {
  // The base resets the state and the linked player; the SDK then drops its profile, id and token.
  IGameHub::Logout();
  FacebookSDK::Instance().Logout();
  RaiseOnLogout();
}

}  // namespace tollimo::GameHub
