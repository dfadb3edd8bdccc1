#pragma once

#include <memory>
#include <string>

namespace platform {

/// The native side of the game-centre service. This platform has none, so nobody is ever signed in and no request is
/// answered. One that has it installs a subclass, which answers through the native messages.
class GameCenter {
 public:
  static GameCenter& Current() { return *Installed(); }
  static void Install(std::unique_ptr<GameCenter> service) { Installed() = std::move(service); }
  virtual ~GameCenter() = default;

  virtual bool IsAuthenticated() { return false; }
  virtual bool IsLoginViewPresent() { return false; }
  virtual std::string PlayerId() { return {}; }
  virtual std::string PlayerAlias() { return {}; }
  virtual void Login() {}
  virtual void ShowLoginView() {}
  /// Empty, or a JSON object with "code", "domain" and "description".
  virtual std::string GetLastError() { return {}; }
  virtual void UnlockAchievement(const std::string& /*id*/) {}
  virtual void ShowAchievements() {}

 private:
  static std::unique_ptr<GameCenter>& Installed() {
    static auto service = std::make_unique<GameCenter>();
    return service;
  }
};

}  // namespace platform
