#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/event.h"

namespace platform {

/// Facebook's login, Graph requests and share dialog. Every answer comes on the main thread, on a later frame.
class FacebookPlugin {
 public:
  enum class LoginBehaviour { NativeWithFallback, NativeOnly, WebOnly };
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  /// The result is a JSON text.
  using GraphCallback = std::function<void(const std::string& error, const std::string& result)>;

  engine::Event<> OnSessionOpened;
  engine::Event<const std::string&> OnLoginFailed, OnShareSucceeded, OnShareFailed;

  static FacebookPlugin& Current();
  virtual ~FacebookPlugin() = default;

  virtual void Init(bool print_key_hash) = 0;
  virtual void SetLoginBehaviour(LoginBehaviour behaviour) = 0;
  virtual void Login(const std::vector<std::string>& read_permissions) = 0;
  virtual void Logout() = 0;
  virtual bool IsSessionValid() = 0;
  virtual std::optional<std::string> AccessToken() = 0;
  virtual void Graph(const std::string& path, const std::string& method, GraphCallback callback) = 0;
  /// Where the picture at that address is fetched from: the address itself, unless the plug-in holds the picture.
  virtual std::string PictureSource(const std::string& url) = 0;
  virtual void ShowShareDialog(const Parameters& parameters) = 0;
  virtual void ActivateApp() = 0;
  virtual void DeactivateApp() = 0;
};

}  // namespace platform
