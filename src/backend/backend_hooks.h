#pragma once

#include <functional>
#include <string>

namespace tollimo {

/// What the backend client needs from the game above it. The application fills these at start-up.
struct BackendHooks {
  static inline std::function<std::string()> FacebookUserId = [] { return std::string(); };
  static inline std::function<std::string()> FacebookAccessToken = [] { return std::string(); };
  /// Whether the launch's own request for the server time is still under way. Never, while the launch makes none.
  static inline std::function<bool()> IsFetchingServerTime = [] { return false; };
};

/// Fills the hooks through which the profile and the catalogues reach the backend and analytics.
void ConnectOnlineServices();

}  // namespace tollimo
