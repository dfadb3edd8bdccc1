#pragma once

#include "framework/models/json.h"
#include "platform/analytics_services.h"

namespace tollimo {

/// The names of the analytics services. Only Amplitude and Flurry have adapters.
namespace ProviderTypes {
inline constexpr char Amplitude[] = "Amplitude";
inline constexpr char GoogleAnalytics[] = "GoogleAnalytics";
inline constexpr char Flurry[] = "Flurry";
inline constexpr char Localytics[] = "Localytics";
inline constexpr char Kochava[] = "Kochava";
}  // namespace ProviderTypes

enum class ProviderTypeEnum { GoogleAnalytics, Flurry, Localytics, Amplitude };

/// The adapter of one analytics service. Making one opens the service, and it then hands events over in the form that
/// the service expects. An adapter overrides only the optional steps that its service has.
class IAnalyticsProvider {
 public:
  virtual ~IAnalyticsProvider() = default;

  virtual std::string ProviderName() const = 0;
  bool IsInitialized() const { return _isInitialized; }
  std::string ToString() const;

  /// `parameters` holds texts, and may be none.
  virtual void LogEvent(const std::string& eventName, const JsonObject& parameters) = 0;
  /// A call that only this service knows.
  virtual void LogCustom(const std::string& /*methodName*/, const JsonObject& /*parameters*/) {}
  virtual void SetUserId(const std::string& /*userId*/) {}
  virtual void InitializeSubscribers() {}

  /// A new dictionary of the values' text forms; none for none.
  static JsonObject ConvertToStringDictionary(const JsonObject& dictionary);
  /// A new dictionary with the same pairs; none for none.
  static JsonObject ConvertToObjectDictionary(const JsonObject& dictionary);

 protected:
  void SetIsInitialized(bool initialized) { _isInitialized = initialized; }
  virtual void PreLogEvent(const std::string& /*eventName*/, const JsonObject& /*parameters*/) {}
  virtual void PostLogEvent(const std::string& /*eventName*/, const JsonObject& /*parameters*/) {}
  static platform::EventProperties ToProperties(const JsonObject& dictionary);

 private:
  bool _isInitialized = false;
};

}  // namespace tollimo
