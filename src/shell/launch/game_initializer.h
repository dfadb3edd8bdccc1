#pragma once

#include <memory>

#include "engine/scene/scene.h"

namespace tollimo {

class JsonObject;
class SessionManager;

/// The one object of the splash that lives for the whole run. It starts the play session and the outside services; on
/// a first run, analytics and advertisements wait until the permissions have been explained.
class GameInitializer final : public engine::Component {
 public:
  static inline engine::Handle<GameInitializer> Instance;

  std::shared_ptr<SessionManager> m_SessionManager;
  /// This is the first run after installation.
  bool IsFirstTime = false;
  /// Makes the object that stands for the web analytics. It may be empty.
  engine::Template m_GoogleAnalytics;
  engine::Event<const JsonObject&> OnLocalNotificationReceived;

  /// Starts analytics and the ad managers, once in a run.
  void InitAdManagers();
  /// Ends the first run's wait: asks for all permissions, and goes on to InitAdManagers.
  void InitializePlugins();
  void InitAppsFlyer();

 private:
  void OnCreate() override;
  void OnStart() override;
  void StartWebAnalytics();

  bool _IsPluginInitialized = false;
};

/// Reads again the documents that a sync with the backend may have replaced, over the next frames.
void RefreshSyncedDocuments();

}  // namespace tollimo
