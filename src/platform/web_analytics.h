#pragma once

#include <string>

namespace platform {

/// The service that counts sessions and screens.
class WebAnalytics {
 public:
  static void Start(const std::string& bundle_identifier, const std::string& version);
  /// Null before Start.
  static WebAnalytics* Running();
  virtual ~WebAnalytics() = default;

  virtual void StartSession() = 0;
  virtual void StopSession() = 0;
  virtual void LogScreen(const std::string& name) = 0;
};

}  // namespace platform
