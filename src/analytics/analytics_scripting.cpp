/*
 * Lets scripts use the analytics manager, its event rows and its providers, the manager through
 * the global object analytics. The helper functions adapt calls and collections for this: one
 * accepts either an event's name or its row, and two turn lists into objects keyed by name. Those
 * objects are built afresh at each read, so a script that adds an entry to one leaves the
 * manager's own list as it was.
 */
#include "analytics/analytics_manager.h"
#include "analytics/analytics_provider.h"
#include "framework/scripting/script_class.h"

namespace tollimo {
namespace {

using Event = AnalyticsManager::Event;

/// Scripts name an event, or hand over its row.
void LogEventFromScript(const Json& evnt, const JsonObject& parameters) {
  // A value that is not a string is taken for an Event row, so only a name goes through FindEvent.
  const auto name = evnt.AsString();
  AnalyticsManager::LogEvent(name ? AnalyticsManager::FindEvent(*name) : scripting::FromScript<Event*>(evnt),
                             IAnalyticsProvider::ConvertToStringDictionary(parameters));
}

JsonObject ProvidersByName() {
  JsonObject providers = JsonObject::New();
  for (const auto& [name, provider] : AnalyticsManager::Providers()) providers.Set(name, provider);
  return providers;
}

JsonObject EventsByName() {
  JsonObject events = JsonObject::New();
  for (const Event& evnt : AnalyticsManager::EVENTS()) events.Set(evnt.Name, scripting::ToScript(evnt));
  return events;
}

}  // namespace

void AnalyticsManager::RegisterScriptTypes() {
  // LogEvent with a single argument takes a name only; a row has to come with parameters.
  ScriptClass<AnalyticsManager>("AnalyticsManager")
      .Global("analytics")
      .Property("IsInitialized", &IsInitialized)
      .Property("Providers", &ProvidersByName)
      .Property("EVENTS", &EventsByName)
      .Method("Init", &Init)
      .Method("SetUserId", &SetUserId)
      .Method("LogEvent", [](const std::string& eventName) { LogEvent(eventName); })
      .Method("LogEvent", &LogEventFromScript);

  ScriptClass<Event>("Event")
      .Property("Name", &Event::Name)
      .Property("Parameters", &Event::Parameters)
      .Property("Providers", &Event::Providers)
      .Property("SubscribedMessage", &Event::SubscribedMessage);

  ScriptClass<IAnalyticsProvider>("IAnalyticsProvider")
      .Property("ProviderName", &IAnalyticsProvider::ProviderName)
      .Property("IsInitialized", &IAnalyticsProvider::IsInitialized)
      .Method("ToString", &IAnalyticsProvider::ToString)
      .Method("LogEvent", &IAnalyticsProvider::LogEvent)
      .Method("LogCustom", &IAnalyticsProvider::LogCustom)
      .Method("SetUserId", &IAnalyticsProvider::SetUserId);
}

}  // namespace tollimo
