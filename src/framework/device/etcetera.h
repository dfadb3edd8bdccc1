#pragma once

#include "engine/scene/routine.h"
#include "framework/device/native_chain.h"
#include "framework/device/permissions.h"
#include "framework/models/json.h"

/// The game's one bridge to the device: its dialogs, sharing, and facts about the application and the machine.
namespace tollimo::Etcetera {

/// True while a popup or login screen of the device is in front. Whoever opens one sets it; a tapped alert clears it.
extern bool m_IsShowingNativePopup;

/// Gets the label of the tapped button. Only the callback of the latest alert is kept.
using AlertCallback = std::function<void(const std::string& button)>;
void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
               AlertCallback callback = nullptr);
void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
               const std::string& negativeButton, AlertCallback callback);
void HandleEtceteraAlertButtonClickedEvent(const std::string& button);

void ShowProgressDialog(const std::string& title, const std::string& message);
/// Hides the dialog and calls back if it is still up after the time-out. The caller starts the routine.
engine::Routine ShowProgressDialog(std::string title, std::string message, int timeoutInSeconds,
                                   std::function<void()> timeoutCallback);
void HideProgressDialog();

void ShowWebView(const std::string& url);
void ShowEmailCompose(const std::string& toAddress, const std::string& subject, const std::string& text, bool isHTML);
inline bool IsEmailAvailable() { return true; }
bool IsSMSAvailable();
void ShowSMSComposer(const std::string& body);
void playMovie(const std::string& pathOrUrl, std::uint32_t bgColor, bool showControls, bool supportLandscape,
               bool supportPortrait, bool closeOnTouch);
void ShowRateUs();
/// Opens a mail to support, with facts about the player and the device.
void SendSupportRequest();
void EnableImmersiveMode();
/// This platform has neither icon badges nor a property list.
inline void setBadgeCount(int) {}
inline std::string getInfoPlistValue(const std::string&) { return {}; }

/// The game's share picture, copied to the save folder on first use. Throws when it cannot be.
std::string ShareFilePath();
/// Nothing when there is no file at the path.
void ShareImage(const std::string& path, const std::string& message, const std::string& url);
void ShareMessage(const std::string& message);

/// A query that fails gives an empty text or 0.
std::string GetBundleVersion();
int GetBundleVersionCode();
int GetAndroidDeviceSDKCode();
std::string GetDefaultLanguage();
std::string GetDeviceCarrier();
std::string GetDeviceCountry();
std::string GetOsVersion();
/// "manufacturer,model,name".
std::string GetDeviceName();

/// None when the game was started without that extra.
std::optional<std::string> GetIntentExtraString(const std::string& key);
inline constexpr char NOTIFICATION_DATA_EXTRA[] = "Notification_Data";
std::optional<std::string> GetLaunchNotificationData();
NativeRef GetAppLaunchIntent(const std::string& bundleID);
bool IsAppInstalled(const std::string& bundleID);
bool IsFacebookAppInstalled();

/// Always holds "pid", which is "NA" when nobody referred the player.
JsonObject GetInstallAttributionParams();
std::string GetInstallReferrerJson();

}  // namespace tollimo::Etcetera
