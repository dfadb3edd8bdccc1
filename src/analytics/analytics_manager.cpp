/*
 * Builds the event table, opens the services and carries events to them. The first call of
 * Running::Get makes the adapters and then subscribes to the rows' paths. A message on such a path
 * goes through LogMessage to LogEvent, which fills in missing player parameters and hands the
 * event to the services that accept it. Table and adapters stay fixed afterwards, so pointers into
 * them hold for the run.
 */
#include "analytics/analytics_manager.h"

#include "analytics/amplitude_provider.h"
#include "analytics/analytics_settings.h"
#include "analytics/flurry_provider.h"
#include "content/rules/player_levels.h"
#include "framework/device/etcetera.h"
#include "framework/messaging/message_broker.h"
#include "framework/util/util.h"
#include "profile/player_profile.h"

namespace tollimo {
namespace {

using Event = AnalyticsManager::Event;
using Name = AnalyticsManager::Parameters;

enum class Order { PlayerFirst, ReferrerJsonFirst, DaysFirst };

struct Row {
  const char* name;
  const char* path;
  Order order;
};

// The header expands the same list into Events, so one line of it yields both the name constant
// and the row.
constexpr Row kRows[] = {
#define EVENT(Name, path, order) {#Name, path, Order::order},
#include "framework/messaging/analytics_events.inc"
};

// Rows differ only in the order of these names: DaysFirst begins with DS, PI, and
// ReferrerJsonFirst puts rf_json before rf.
Event MakeEvent(const Row& row) {
  std::vector<std::string> parameters{Name::PI, Name::DS, Name::rf, Name::rf_json, Name::m2_video_Refill,
                                      Name::XP, Name::LN};
  if (row.order == Order::DaysFirst) std::swap(parameters[0], parameters[1]);
  if (row.order == Order::ReferrerJsonFirst) std::swap(parameters[2], parameters[3]);
  return {row.name, std::move(parameters), {ProviderTypes::Flurry, ProviderTypes::Amplitude}, row.path};
}

// rf_json has no case here and becomes "NA" unless the message brings it. Without a level record
// the level is 1.
std::string GetParameterValue(const std::string& name) {
  if (name == Name::XP) return std::to_string(PlayerProfile::PlayerXP());
  if (name == Name::PI) return PlayerProfile::PlayerId();
  if (name == Name::DS) return std::to_string(PlayerProfile::DaysSinceInstall());
  if (name == Name::m2_video_Refill) return std::to_string(PlayerProfile::VideoRefillCount());
  if (name == Name::rf) return Etcetera::GetInstallAttributionParams()["pid"].ToString();
  if (name == Name::LN) {
    const auto level = PlayerProfile::PlayerLevel();
    return std::to_string(level ? level->Level() : 1);
  }
  return "NA";
}

void PopulateParameterValues(const Event& evnt, JsonObject& parameters) {
  for (const std::string& name : evnt.Parameters) {
    if (!parameters.Has(name)) parameters.Set(name, GetParameterValue(name));
  }
}

void LogMessage(const Event& evnt, const JsonObject& message) {
  JsonObject parameters = JsonObject::New();
  // Copied into a new object, so that added parameters stay out of the message. A null player
  // parameter is dropped here and then filled in by PopulateParameterValues: a null XP is logged
  // as the player's XP.
  for (const auto& [key, value] : message) {
    if (!key.empty() && !value.IsNull()) parameters.Set(key, value.ToString());
  }
  AnalyticsManager::LogEvent(&evnt, parameters);
}

/// The started manager. Nothing in it changes for the rest of the run.
class Running : public engine::Tracked {
 public:
  // The constructor runs inside the first call, so nothing it calls may come back here: entering a
  // local static's initialisation again is undefined behaviour.
  static const Running& Get() {
    static Running running;
    return running;
  }

  // Null if there is no such adapter, as the default entry holds an empty pointer.
  std::shared_ptr<IAnalyticsProvider> Provider(const std::string& name) const {
    return Util::FirstOrDefault(providers, [&name](const auto& entry) { return entry.first == name; }).second;
  }

  const std::vector<Event> events = Util::Select(kRows, MakeEvent);
  AnalyticsManager::ProviderList providers;

 private:
  Running() {
    CreateProviders();
    InitializeSubscribedEvents();
    if (!providers.empty()) Util::Log(Util::Format("[AnalyticsManager] Providers Initialized : {0}", providers.size()));
  }

  void CreateProviders() {
    for (const auto& setting : AnalyticsSettingsManager::Instance().Items()) {
      const std::string name = setting->ProviderType().value_or("");
      // A second setting for the same service is skipped, and a service without an adapter adds
      // nothing.
      if (!setting->IsActive() || Provider(name)) continue;
      if (name == ProviderTypes::Flurry) providers.emplace_back(name, std::make_shared<FlurryProvider>());
      if (name == ProviderTypes::Amplitude) providers.emplace_back(name, std::make_shared<AmplitudeProvider>());
    }
  }

  void InitializeSubscribedEvents() {
    for (const Event& evnt : events) {
      if (evnt.SubscribedMessage.empty()) continue;
      // The handler keeps a reference to the row, which holds because events is const and lives as
      // long as the manager.
      MessageBroker::Subscribe(evnt.SubscribedMessage, this,
                               [&evnt](const JsonObject& message) { LogMessage(evnt, message); });
    }
  }
};

}  // namespace

void AnalyticsManager::Init() { Running::Get(); }

bool AnalyticsManager::IsInitialized() { return !Providers().empty(); }

const AnalyticsManager::ProviderList& AnalyticsManager::Providers() { return Running::Get().providers; }

const std::vector<Event>& AnalyticsManager::EVENTS() { return Running::Get().events; }

const Event* AnalyticsManager::FindEvent(const std::string& eventName) {
  const auto& events = EVENTS();
  const auto found =
      std::find_if(events.begin(), events.end(), [&](const Event& event) { return event.Name == eventName; });
  return found == events.end() ? nullptr : &*found;
}

void AnalyticsManager::SetUserId(const std::string& userId) {
  for (const auto& [name, provider] : Providers()) provider->SetUserId(userId);
}

void AnalyticsManager::LogEvent(const std::string& eventName, JsonObject parameters) {
  LogEvent(FindEvent(eventName), std::move(parameters));
}

void AnalyticsManager::LogEvent(const Event* evnt, JsonObject parameters) {
  // Fetched before the null check, so even an unknown event starts the manager.
  const Running& running = Running::Get();
  if (!evnt) return;
  if (parameters) PopulateParameterValues(*evnt, parameters);
  for (const std::string& name : evnt->Providers) {
    const auto provider = running.Provider(name);
    // The settings are asked again for each event, so a service switched off later gets no more of
    // them. One that was inactive at the start has no adapter until the next run.
    if (provider && AnalyticsSettingsManager::IsProviderActive(name) &&
        !AnalyticsSettingsManager::IsEventExcluded(name, evnt->Name)) {
      provider->LogEvent(evnt->Name, parameters);
    }
  }
}

}  // namespace tollimo
