/*
 * Passes the game's requests for dialogs, mail, films and sharing to the current Device. Two
 * pieces of private state link the calls: the callback of the latest alert, which the handler for
 * tapped buttons looks up, and a flag that tells a waiting time-out whether progress is still
 * shown. Immersive mode is switched on again once an alert is answered or the progress dialog is
 * hidden.
 */
#include "engine/render/texture.h"
#include "framework/device/etcetera.h"
#include "framework/game_config.h"
#include "framework/player_hooks.h"
#include "framework/storage/path_holder.h"
#include "framework/util/files.h"
#include "framework/util/util.h"

namespace tollimo::Etcetera {
namespace {

using platform::Device;

constexpr char SHARE_PICTURE[] = "TolToy-Share";
// The numbers refer to the arguments in SendSupportRequest and not to the order of the lines: {9},
// the game's name, stands third but is passed last. The blank lines at the top leave the player
// room to write.
constexpr char SUPPORT_BODY[] =
    "\n\n\n\n\nThe following is some diagnostic information for us to better assist you.\nUser Name: {0}\n"
    "UTC TIME : {1}\nGame : {9}\nVersion : {2}\nISFB : {3}\nDevice Model : {4}\nDid : {5}\n"
    "Graphics Memory Size : {6}\nOperating System : {7}\nSystem Memory Size : {8}";

AlertCallback _AlertButtonClickedEventCallback;
bool _ProgressDialogVisible = false;

void Alert(const std::string& title, const std::string& message, std::vector<std::string> buttons,
           AlertCallback callback) {
  // Stored before the alert is shown, so that it is in place for any tap. An alert without a
  // callback also clears the one before it.
  _AlertButtonClickedEventCallback = std::move(callback);
  Device::Current().ShowAlert(title, message, std::move(buttons), HandleEtceteraAlertButtonClickedEvent);
}

}  // namespace

bool m_IsShowingNativePopup = false;

void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
               AlertCallback callback) {
  Alert(title, message, {positiveButton}, std::move(callback));
}

void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
               const std::string& negativeButton, AlertCallback callback) {
  Alert(title, message, {positiveButton, negativeButton}, std::move(callback));
}

void HandleEtceteraAlertButtonClickedEvent(const std::string& button) {
  EnableImmersiveMode();
  Util::Log("[Etcetera] Alert Button Clicked - " + button);
  // Cleared before the callback runs, so that a callback which opens another popup can set it
  // again.
  m_IsShowingNativePopup = false;
  // A copy, because the callback may show the next alert.
  if (const AlertCallback callback = _AlertButtonClickedEventCallback) callback(button);
}

void ShowProgressDialog(const std::string& title, const std::string& message) {
  Device::Current().ShowProgress(title, message);
  _ProgressDialogVisible = true;
}

// The texts are taken by value because the routine still runs after the caller's arguments may be
// gone.
engine::Routine ShowProgressDialog(std::string title, std::string message, int timeoutInSeconds,
                                   std::function<void()> timeoutCallback) {
  ShowProgressDialog(title, message);
  co_await engine::Seconds(static_cast<float>(timeoutInSeconds));
  // HideProgressDialog clears the flag, so work that ends in time makes the time-out do nothing.
  if (!_ProgressDialogVisible) co_return;
  // Hidden before the callback, which may then show a dialog of its own.
  HideProgressDialog();
  if (timeoutCallback) timeoutCallback();
}

void HideProgressDialog() {
  _ProgressDialogVisible = false;
  Device::Current().HideProgress();
  EnableImmersiveMode();
}

void ShowWebView(const std::string& url) { Device::Current().ShowWebView(url); }

void ShowEmailCompose(const std::string& toAddress, const std::string& subject, const std::string& text, bool isHTML) {
  Device::Current().ComposeMail({toAddress, subject, text, isHTML});
}

bool IsSMSAvailable() { return Device::Current().CanComposeSms(); }
void ShowSMSComposer(const std::string& body) { Device::Current().ComposeSms(body); }

// The two unnamed parameters, for landscape and portrait, have no effect, and the picture always
// fills the screen.
void playMovie(const std::string& pathOrUrl, std::uint32_t bgColor, bool showControls, bool, bool, bool closeOnTouch) {
  Device::Current().PlayMovie({pathOrUrl, bgColor, showControls, platform::Movie::Scaling::Fill, closeOnTouch});
}

// On Android a market address opens the game's page in the store application.
void ShowRateUs() {
  Device::Current().OpenUrl(Util::Format("market://details?id={0}", GameConfig::BundleIdentifier()));
}

void SendSupportRequest() {
  Device& device = Device::Current();
  const platform::DeviceFacts& facts = device.Facts();
  // A version that cannot be read as a number is sent as 0.
  const std::string body =
      Util::Format(SUPPORT_BODY, PlayerHooks::Username(), DateTime::UtcNow().ToString(),
                   Util::ParseFloat(GetBundleVersion()).value_or(0), false, facts.model, device.UniqueId(),
                   device.Graphics().memory_mb, facts.os_description, facts.memory_mb, GameConfig::AppName);
  // Sent as plain text, in which the body's line breaks keep their meaning.
  ShowEmailCompose(GameConfig::SupportEmail(), Util::Format("[Android] {0} Support", GameConfig::AppName), body, false);
}

void EnableImmersiveMode() { Device::Current().SetImmersive(true); }

std::string ShareFilePath() {
  const std::filesystem::path destination = PathHolder::SavePath() / (std::string(SHARE_PICTURE) + ".png");
  // The file's existence alone counts as done, so later calls skip the texture. That is why it is
  // written atomically: half a picture would otherwise be shared from then on.
  if (!std::filesystem::exists(destination)) {
    const auto sprite = engine::Texture::Named(SHARE_PICTURE);
    const auto picture = sprite ? sprite->Pixels() : std::nullopt;
    if (!picture) throw std::runtime_error("The share picture is missing from the installation");
    Util::WriteFileAtomically(destination, picture->EncodePng());
  }
  return destination;
}

void ShareImage(const std::string& path, const std::string& message, const std::string& url) {
  std::error_code missing;
  // With an error code, a path that cannot be examined counts as no file and does not throw.
  if (!std::filesystem::is_regular_file(path, missing)) return;
  // The message and the address are joined as they are, so a space between them must come from the
  // message.
  Device::Current().ShowShareSheet({.text = message + url, .subject = "Try Tollimo Now!", .picture = path});
}

void ShareMessage(const std::string& message) { Device::Current().ShowShareSheet({.text = message}); }

}  // namespace tollimo::Etcetera
