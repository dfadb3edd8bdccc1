/*
 * Passes events to the Flurry client, whose session starts in the constructor: plain events keep
 * their separate parameters, while timed ones go out with all of them packed into one text.
 */
#include "analytics/flurry_provider.h"

#include "framework/game_config.h"

namespace tollimo {

FlurryProvider::FlurryProvider() {
  _client.StartSession(GameConfig::FlurryApiKey(), /*logging=*/true);
  SetIsInitialized(true);
}

void FlurryProvider::LogEvent(const std::string& eventName, const JsonObject& parameters) {
  PreLogEvent(eventName, parameters);
  _client.LogEvent(eventName, ToProperties(parameters), /*timed=*/false);
  PostLogEvent(eventName, parameters);
}

void FlurryProvider::LogCustom(const std::string& methodName, const JsonObject& parameters) {
  const auto eventName = parameters["eventName"].AsString();
  if (!eventName) return;
  // The packed text includes the eventName pair too. A method name other than the two below sends
  // nothing.
  const platform::EventProperties packed = ToProperties(FlurryParamDictFromDict(parameters));
  if (methodName == CustomMethods::StartTimedEvent) _client.LogEvent(*eventName, packed, /*timed=*/true);
  if (methodName == CustomMethods::EndTimedEvent) _client.EndTimedEvent(*eventName, packed);
}

std::string FlurryProvider::FlurryParamStrFromDict(const JsonObject& dict) {
  std::string text;
  // XP 5 and LN 2 give "XP:5;LN:2;", whose last semicolon is then dropped; an empty dict gives an
  // empty text.
  for (const auto& [key, value] : dict) text += key + ":" + value.ToString() + ";";
  while (text.ends_with(';')) text.pop_back();
  return text;
}

JsonObject FlurryProvider::FlurryParamDictFromDict(const JsonObject& dict) {
  return {JsonMember("PP", FlurryParamStrFromDict(dict))};
}

}  // namespace tollimo
