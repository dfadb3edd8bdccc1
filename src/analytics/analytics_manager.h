#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/messaging/event_subscribe_messages.h"
#include "framework/models/json.h"

namespace tollimo {

class IAnalyticsProvider;

/// Turns broker messages into analytics events: it listens to the path of every event, adds the player's parameters
/// and hands the event to each active service that does not exclude it. The game logs an event by publishing its path.
/// The first call of any operation starts the manager; what was published before that is not logged.
class AnalyticsManager {
 public:
  /// One row of the event table.
  struct Event {
    std::string Name;
    /// The player parameters that are filled in when the message lacks them.
    std::vector<std::string> Parameters;
    std::vector<std::string> Providers;
    /// Empty for an event that no path logs.
    std::string SubscribedMessage;
  };

  struct Events {
#define EVENT(Name, path, order) static constexpr char Name[] = #Name;
#include "framework/messaging/analytics_events.inc"
  };
  using EventSubscribeMessages = tollimo::EventSubscribeMessages;

  struct Parameters {
    static constexpr char PI[] = "PI";
    static constexpr char DS[] = "DS";
    static constexpr char rf[] = "rf";
    static constexpr char rf_json[] = "rf_json";
    static constexpr char m2_video_Refill[] = "m2_video_Refill";
    static constexpr char XP[] = "XP";
    static constexpr char LN[] = "LN";
  };

  using ProviderList = std::vector<std::pair<std::string, std::shared_ptr<IAnalyticsProvider>>>;

  AnalyticsManager() = delete;

  static void Init();
  /// True once there is at least one adapter.
  static bool IsInitialized();
  /// The adapters by service name, in the order of the settings. They are made once per run.
  static const ProviderList& Providers();
  /// The event table, in order.
  static const std::vector<Event>& EVENTS();
  /// Null for a name that the table lacks.
  static const Event* FindEvent(const std::string& eventName);

  static void SetUserId(const std::string& userId);

  /// `parameters` holds texts; the player parameters that it lacks are added to it. An unknown event logs nothing.
  static void LogEvent(const std::string& eventName, JsonObject parameters = JsonObject::New());
  static void LogEvent(const Event* evnt, JsonObject parameters);

  /// Lends the manager to the game scripts as "analytics", and its rows and adapters to the console's pages.
  static void RegisterScriptTypes();
};

}  // namespace tollimo
