#pragma once

#include "analytics/analytics_provider.h"

namespace tollimo {

/// Sends events to Amplitude: the player's parameters as user properties, and the rest as properties of the event.
class AmplitudeProvider final : public IAnalyticsProvider {
 public:
  /// In any case of letters.
  struct CustomMethods {
    static constexpr char StartSession[] = "startsession";
    static constexpr char EndSession[] = "endsession";
  };

  AmplitudeProvider();

  std::string ProviderName() const override { return ProviderTypes::Amplitude; }
  void LogEvent(const std::string& eventName, const JsonObject& parameters) override;
  void LogCustom(const std::string& methodName, const JsonObject& parameters) override;
  void SetUserId(const std::string& userId) override { _client.SetUserId(userId); }

 private:
  platform::AmplitudeClient& _client = platform::AmplitudeClient::Current();
};

}  // namespace tollimo
