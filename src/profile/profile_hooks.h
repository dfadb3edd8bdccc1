#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tollimo {

/// What the profile needs from the layers above it. The application fills these at start-up; until then they answer
/// as if there were no account, no backend and no scene.
struct ProfileHooks {
  // The game-services hub
  static inline std::function<void(const std::string& username)> SetUsernameInKeyChain = [](const std::string&) {};
  static inline std::function<bool()> IsGameHubLoggedIn = [] { return false; };
  /// Puts the Google Play hub in its Success state.
  static inline std::function<void()> MarkGameHubSuccess = [] {};
  static inline std::function<void(const std::string& achievementId)> UnlockAchievement = [](const std::string&) {};

  /// Sends the profile to the backend, and says whether it was accepted.
  static inline std::function<void(std::function<void(bool)> done)> PlayerUpdate =
      [](const std::function<void(bool)>& done) { done(false); };

  /// The id of the location on show while the child is in the travel room; none in any other room.
  static inline std::function<std::optional<std::string>()> ShownTravelLocation = [] {
    return std::optional<std::string>();
  };
};

/// Tells the framework about the player, and lends the profile to the game scripts as "playerProfile".
void ConnectProfile();

}  // namespace tollimo
