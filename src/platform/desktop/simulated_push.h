#pragma once

#include <map>
#include <optional>

#include "platform/push.h"

namespace platform {

/// No push message reaches a desktop: registration fails with "no push service", and nobody is contacted. A test plays
/// the service's part through Grant and Open, or by raising the plug-in's events.
class SimulatedPush final : public PushPlugin, public PushService {
 public:
  static SimulatedPush& Instance();

  bool has_receiver = false;
  /// None before Start.
  std::optional<Options> started_with;
  std::map<std::string, std::string> tags;

  /// From now on the device has these ids, and registration succeeds.
  void Grant(std::string user_id, std::string push_token);
  /// The player taps a message.
  void Open(PushMessage message);

  void Initialize() override { has_receiver = true; }
  void Register(const std::string& sender_id) override;
  void Unregister() override;

  void Start(const Options& options, OpenedHandler on_opened) override;
  void RegisterForPushNotifications() override;
  void SendTag(const std::string& key, const std::string& value) override { tags[key] = value; }
  void RequestIds(IdsHandler on_ids) override;

 private:
  void AnswerIdsLater();

  std::string _user_id, _token;
  bool _registration_asked = false;
  OpenedHandler _on_opened;
  IdsHandler _on_ids;
};

}  // namespace platform
