/*
 * Passes events and session calls to the Amplitude client. LogEvent sorts the parameters by the
 * event's row in the analytics table, and sends the user's share before the event so that the
 * event is recorded with it.
 */
#include "analytics/amplitude_provider.h"

#include "analytics/analytics_manager.h"
#include "framework/game_config.h"
#include "framework/util/util.h"

namespace tollimo {

AmplitudeProvider::AmplitudeProvider() {
  _client.Initialize(GameConfig::AmplitudeAPIKey());
  SetIsInitialized(true);
}

void AmplitudeProvider::LogEvent(const std::string& eventName, const JsonObject& parameters) {
  platform::EventProperties ofUser, ofEvent;
  // A name that the table lacks is still sent, but without properties.
  if (const auto* evnt = AnalyticsManager::FindEvent(eventName)) {
    for (const auto& property : ToProperties(parameters)) {
      (Util::Contains(evnt->Parameters, property.first) ? ofUser : ofEvent).push_back(property);
    }
  }
  PreLogEvent(eventName, parameters);
  _client.SetUserProperties(ofUser);
  _client.LogEvent(eventName, ofEvent);
  PostLogEvent(eventName, parameters);
}

void AmplitudeProvider::LogCustom(const std::string& methodName, const JsonObject&) {
  // Lowered first, so that "StartSession" matches too. Other names do nothing.
  const std::string method = Util::ToLower(methodName);
  if (method == CustomMethods::StartSession) _client.StartSession();
  if (method == CustomMethods::EndSession) _client.EndSession();
}

}  // namespace tollimo
