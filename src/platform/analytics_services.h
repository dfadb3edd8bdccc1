#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

/// Names and values, in order.
using EventProperties = std::vector<std::pair<std::string, std::string>>;

/// What the game asks of the Amplitude service. No call waits or reports anything.
class AmplitudeClient {
 public:
  /// The platform's own.
  static AmplitudeClient& Current();
  virtual ~AmplitudeClient() = default;

  virtual void Initialize(const std::string& api_key) = 0;
  virtual void SetUserId(const std::string& user_id) = 0;
  virtual void SetUserProperties(const EventProperties& properties) = 0;
  virtual void LogEvent(const std::string& name, const EventProperties& properties) = 0;
  virtual void StartSession() = 0;
  virtual void EndSession() = 0;
};

/// What the game asks of the Flurry service. No call waits or reports anything.
class FlurryClient {
 public:
  /// The platform's own.
  static FlurryClient& Current();
  virtual ~FlurryClient() = default;

  virtual void StartSession(const std::string& api_key, bool logging) = 0;
  virtual void SetUserId(const std::string& user_id) = 0;
  virtual void LogEvent(const std::string& name, const EventProperties& parameters, bool timed) = 0;
  virtual void EndTimedEvent(const std::string& name, const EventProperties& parameters) = 0;
};

}  // namespace platform
