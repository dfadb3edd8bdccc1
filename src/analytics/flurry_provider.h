#pragma once

#include "analytics/analytics_provider.h"

namespace tollimo {

/// Sends events to Flurry with their parameters as they are.
class FlurryProvider final : public IAnalyticsProvider {
 public:
  /// Both take the event's name from the parameter "eventName".
  struct CustomMethods {
    static constexpr char StartTimedEvent[] = "ste";
    static constexpr char EndTimedEvent[] = "ete";
  };

  FlurryProvider();

  std::string ProviderName() const override { return ProviderTypes::Flurry; }
  void LogEvent(const std::string& eventName, const JsonObject& parameters) override;
  void LogCustom(const std::string& methodName, const JsonObject& parameters) override;
  void SetUserId(const std::string& userId) override { _client.SetUserId(userId); }

  /// All the pairs as one text, "XP:5;LN:2", and that text under the single key "PP".
  static std::string FlurryParamStrFromDict(const JsonObject& dict);
  static JsonObject FlurryParamDictFromDict(const JsonObject& dict);

 private:
  platform::FlurryClient& _client = platform::FlurryClient::Current();
};

}  // namespace tollimo
