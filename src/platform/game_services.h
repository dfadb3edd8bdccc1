#pragma once

#include <string>

#include "engine/scene/event.h"

namespace platform {

/// The device's game services: one account and its achievements. Events come on the main thread, on a later frame.
class GameServices {
 public:
  struct PlayerInfo {
    std::string id;
    std::string name;
  };

  /// With the user's id, and with what went wrong.
  engine::Event<const std::string&> OnAuthSucceeded, OnAuthFailed;
  engine::Event<> OnSignedOut;

  static GameServices& Current();
  virtual ~GameServices() = default;

  virtual bool IsSignedIn() = 0;
  virtual PlayerInfo LocalPlayer() = 0;
  virtual void Authenticate() = 0;
  virtual void SignOut() = 0;
  virtual void ShowAchievements() = 0;
  virtual void Unlock(const std::string& id, bool notify) = 0;
  virtual void Reveal(const std::string& id) = 0;
  virtual void Increment(const std::string& id, int steps) = 0;
};

}  // namespace platform
