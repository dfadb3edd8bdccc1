#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/scene.h"
#include "framework/models/json_reader.h"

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
  /// Whether the documents that a sync may replace have been read, which begins as the splash shows.
  static bool AreSyncedDocumentsRead();

 private:
  void OnCreate() override;
  void OnStart() override;
  void StartWebAnalytics();
  engine::Routine ReadSyncedDocuments();

  bool _IsPluginInitialized = false;
  bool _AreDocumentsRead = false;
};

/// The reading of each document that a sync with the backend may replace, those that others build on first: a slice
/// of it in each call, until it says that it is done. Its copy in the data folder may be megabytes long: it is read as
/// the splash shows (GameInitializer), or `again` once a sync has replaced it, so that no later frame reads it whole.
std::vector<std::function<bool(JsonReader::Until)>> SyncedDocumentsInSlices(bool again);
/// Runs each reading to its end, in the order given, in a slice of each frame that they share.
engine::Routine ReadInSlices(std::vector<std::function<bool(JsonReader::Until)>> reads);
/// Reads again the documents that a sync with the backend may have replaced, over the next frames.
void RefreshSyncedDocuments();

}  // namespace tollimo
