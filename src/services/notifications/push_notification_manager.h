#pragma once

#include <functional>

#include "engine/scene/event.h"
#include "framework/models/json.h"

namespace tollimo {

/// Registers with the device's push channel, and holds the payload of the push message that launched the game. It sets
/// itself up when first used. The game's own push messages come through GameSceneManager instead.
class PushNotificationManager {
 public:
  using Text = const std::string&;
  using Callback = std::function<void(Text)>;

  static constexpr char LAUNCH_SCENE_NAME_KEY[] = "scene";
  static constexpr char LAUNCH_SCENE_SECTION_KEY[] = "scene_section";
  static constexpr char LAUNCH_ROOM_NAME_KEY[] = "room";
  static constexpr char LAUNCH_USER_NAME_KEY[] = "un";

  /// For each message that arrives while the game runs.
  static engine::Event<const JsonObject&>& OnNotificationReceived();

  static std::optional<std::string> NotificationIdentifier() { return GCMToken(); }
  static std::optional<std::string> GCMToken();
  static std::optional<std::string> APNSToken();
  static std::optional<std::string> ADPToken();
  static std::string GCMSenderId();

  /// None unless a push message launched the game.
  static JsonObject LaunchNotification();
  static void SetLaunchNotification(JsonObject payload);
  static void ClearLaunchNotification() { SetLaunchNotification({}); }
  static std::optional<std::string> LaunchSceneName() { return LaunchText(LAUNCH_SCENE_NAME_KEY); }
  static std::optional<std::string> LaunchSceneSection() { return LaunchText(LAUNCH_SCENE_SECTION_KEY); }
  static std::optional<std::string> LaunchRoomName() { return LaunchText(LAUNCH_ROOM_NAME_KEY); }
  static std::optional<std::string> LaunchUserName() { return LaunchText(LAUNCH_USER_NAME_KEY); }
  /// Takes the room and the user's name out of the payload.
  static void ClearRoomOptions();

  /// The callbacks get the token, or what went wrong.
  static void Register(Callback onSuccess, Callback onFailure);
  /// Keeps the token in the save.
  static void Register();
  static void UnRegister();

  // For events that this platform's channel never raises.
  static void HandleGoogleCloudMessagingUnRegistrationFailedEvent(Text error);
  static void HandleEtceteraManagerremoteNotificationReceivedEvent(const JsonObject& message);
  static void HandleReceivedAtLaunchEvent(const JsonObject& message);

 private:
  PushNotificationManager();
  static PushNotificationManager& Self();
  static std::optional<std::string> LaunchText(const char* key);

  void CheckIfLaunchedViaNotification();
  static void HandleRegistrationSucceededEvent(Text token);
  static void HandleRegistrationFailedEvent(Text error);
  static void HandleGoogleCloudMessagingNotificationReceivedEvent(Text message);
  static void HandleGoogleCloudMessagingUnRegistrationSucceededEvent(Text id);

  Callback _RegistrationSuccessHandler, _RegistrationFailureHandler;
  engine::Event<const JsonObject&> _OnNotificationReceived;
  JsonObject _LaunchNotification;
};

}  // namespace tollimo
