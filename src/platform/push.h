#pragma once

#include <functional>
#include <string>

#include "engine/scene/event.h"

namespace platform {

/// The device's own channel for push messages. Its events come on a later frame.
class PushPlugin {
 public:
  static PushPlugin& Current();
  virtual ~PushPlugin() = default;

  /// With the token, with what went wrong, with the message as a JSON object, and with the id that was given up.
  engine::Event<const std::string&> OnRegistered, OnError, OnMessage, OnUnregistered;

  /// Creates the receiver of messages, unless there is one.
  virtual void Initialize() = 0;
  virtual void Register(const std::string& sender_id) = 0;
  virtual void Unregister() = 0;
};

struct PushMessage {
  std::string body;
  /// Empty, or a JSON object.
  std::string additional_data;
  bool was_in_front = false;
};

/// The service through which the game's makers send push messages to players.
class PushService {
 public:
  struct Options {
    std::string application_id;
    bool show_while_in_front = true;
    bool prompt_for_permission = true;
  };
  using OpenedHandler = std::function<void(const PushMessage&)>;
  using IdsHandler = std::function<void(const std::string& user_id, const std::string& push_token)>;

  static PushService& Current();
  virtual ~PushService() = default;

  virtual void Start(const Options& options, OpenedHandler on_opened) = 0;
  virtual void RegisterForPushNotifications() = 0;
  virtual void SendTag(const std::string& key, const std::string& value) = 0;
  /// Calls back on a later frame, once the device is registered. Only the latest request is kept.
  virtual void RequestIds(IdsHandler on_ids) = 0;
};

}  // namespace platform
