/*
 * Answers questions about the application and the machine by asking the Device. Two wrappers turn
 * an exception into a default answer: AskOrLog logs it under the name of the query, and AskDevice
 * goes through RunNativeChain. The install and notification queries build on the more general ones
 * here.
 */
#include "framework/device/etcetera.h"
#include "framework/util/documents.h"
#include "framework/util/util.h"

namespace tollimo::Etcetera {
namespace {

using platform::Device;

/// The answer, or its type's default after an error, which is logged under the name of the query.
template <class Question>
std::invoke_result_t<Question, Device&> AskOrLog(std::string_view query, Question question) {
  try {
    // std::invoke accepts both a member function, such as &Device::Package, and a lambda that
    // takes the device.
    return std::invoke(question, Device::Current());
  } catch (const std::exception& error) {
    Util::Log(Util::Format("[Etcetera] {0} ERROR: {1}", query, error.what()));
    return {};
  }
}

platform::Telephony AskTelephony(std::string_view query) {
  return AskOrLog(query, [query](Device& device) {
    const auto telephony = device.TelephonyService();
    // A missing service is no exception, so AskOrLog would not log it; the caller then gets the
    // fields of an empty Telephony.
    if (!telephony) Util::Log(Util::Format("[Etcetra] {0}, NO OPERATOR FOUND.", query));
    return telephony.value_or(platform::Telephony());
  });
}

}  // namespace

std::string GetBundleVersion() {
  static std::string _BundleVersion;
  // Only a version that is not empty is kept. After a failed query the text is still empty, so the
  // next call asks again.
  if (_BundleVersion.empty()) _BundleVersion = AskOrLog("GetBundleVersion", &Device::Package).version_name;
  return _BundleVersion;
}

int GetBundleVersionCode() { return AskOrLog("GetBundlerVersionCode", &Device::Package).version_code; }

int GetAndroidDeviceSDKCode() {
  static const int ANDROID_DEVICE_SDK_CODE = Device::Current().ApiLevel();
  Util::Log(Util::Format("SDK Code {0}", ANDROID_DEVICE_SDK_CODE));
  return ANDROID_DEVICE_SDK_CODE;
}

std::string GetDefaultLanguage() { return AskDevice(&Device::Facts).language; }
std::string GetDeviceCarrier() { return AskTelephony("GetDeviceCarrier").operator_name; }
std::string GetDeviceCountry() { return AskTelephony("GetDeviceCountry").country_iso; }
std::string GetOsVersion() { return Device::Current().Facts().os_release; }

std::string GetDeviceName() {
  const platform::DeviceFacts& facts = Device::Current().Facts();
  return Util::Format("{0},{1},{2}", facts.manufacturer, facts.model, facts.device);
}

std::optional<std::string> GetIntentExtraString(const std::string& key) {
  // An empty key gives an empty text, which differs from none, and the device is not asked.
  if (key.empty()) return "";
  return AskDevice([&key](Device& device) { return device.LaunchExtra(key); });
}

std::optional<std::string> GetLaunchNotificationData() { return GetIntentExtraString(NOTIFICATION_DATA_EXTRA); }

NativeRef GetAppLaunchIntent(const std::string& bundleID) {
  // The cast relies on CurrentDevice being the step before. Holding bundleID by reference is
  // enough, because the chain ends before this function returns.
  const NativeStep findIntent = [&bundleID](const NativeRef& device) {
    return static_cast<Device&>(*device).LaunchIntentFor(bundleID);
  };
  return ExecuteNative(nullptr, {CurrentDevice, findIntent}, std::identity());
}

// Installed here means that the device has an intent to launch it; a query that fails also reads
// as not installed.
bool IsAppInstalled(const std::string& bundleID) { return GetAppLaunchIntent(bundleID) != nullptr; }
bool IsFacebookAppInstalled() { return IsAppInstalled("com.facebook.katana"); }

JsonObject GetInstallAttributionParams() {
  JsonObject parameters = AskOrLog("GetInstallAttributionParams", [](Device& device) {
    const std::string referrer = device.InstallReferrer();
    return referrer.empty() ? JsonObject() : Util::DeSerializeJSON(referrer);
  });
  // Covers an empty referrer, a failed query and a referrer without the key alike: each yields
  // "pid" as "NA". A "pid" that the referrer brings is kept.
  if (!parameters.Has("pid")) parameters.Set("pid", "NA");
  return parameters;
}

std::string GetInstallReferrerJson() { return Json(GetInstallAttributionParams()).Serialize(); }

}  // namespace tollimo::Etcetera
