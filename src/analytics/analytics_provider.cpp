/*
 * Supplies the conversions with which adapters hand parameters on: a dictionary of texts, a plain
 * copy, or the list of pairs that the platform clients take.
 */
#include "analytics/analytics_provider.h"

#include "framework/util/text.h"

namespace tollimo {

std::string IAnalyticsProvider::ToString() const {
  return Util::Format("[IAnalyticsProvider: ProviderName={0}, IsInitialized={1}]", ProviderName(), IsInitialized());
}

JsonObject IAnalyticsProvider::ConvertToStringDictionary(const JsonObject& dictionary) {
  // None stays none and an empty dictionary stays empty, so a caller can still tell them apart.
  JsonObject texts = dictionary ? JsonObject::New() : JsonObject();
  for (const auto& [key, value] : dictionary) texts.Set(key, value.ToString());
  return texts;
}

JsonObject IAnalyticsProvider::ConvertToObjectDictionary(const JsonObject& dictionary) {
  return dictionary ? dictionary.ShallowCopy() : JsonObject();
}

platform::EventProperties IAnalyticsProvider::ToProperties(const JsonObject& dictionary) {
  platform::EventProperties properties;
  for (const auto& [key, value] : dictionary) properties.emplace_back(key, value.ToString());
  return properties;
}

}  // namespace tollimo
