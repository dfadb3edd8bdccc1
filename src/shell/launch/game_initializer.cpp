#include "shell/launch/game_initializer.h"

#include <chrono>
#include <utility>

#include "analytics/analytics_manager.h"
#include "content/game_element.h"
#include "content/rules/actions.h"
#include "content/rules/bubble_config.h"
#include "content/rules/game_settings.h"
#include "content/rules/local_notification_config.h"
#include "content/rules/player_levels.h"
#include "content/store.h"
#include "framework/device/permissions.h"
#include "framework/game_config.h"
#include "framework/jobs/dispatcher.h"
#include "framework/jobs/job.h"
#include "framework/storage/local_storage.h"
#include "framework/storage/local_storage_keys.h"
#include "framework/util/documents.h"
#include "framework/util/util.h"
#include "platform/install_attribution.h"
#include "platform/web_analytics.h"
#include "profile/player_profile.h"
#include "profile/session_manager.h"
#include "services/ads/ad_manager.h"
#include "services/facebook/facebook_sdk.h"
#include "services/notifications/local_notification_manager.h"

namespace tollimo {

using engine::Scene;

void GameInitializer::OnCreate() {
  if (!Instance) {
    Instance = this;
    object().persistent = true;
  }
  Dispatcher::Initialize();
  m_SessionManager = std::make_shared<SessionManager>();
  m_SessionManager->StartSession();
  FacebookSDK::Instance().ActivateApp();

  LocalStorage& storage = LocalStorage::Instance();
  IsFirstTime = !storage.HasKey(LocalStorageKeys::INSTALLED_DATE);
  if (IsFirstTime) storage.SetInt(LocalStorageKeys::INSTALLED_DATE, Util::CurrentUTCTimestamp());
}

void GameInitializer::OnStart() {
  Etcetera::RequestBasicPermissions();
  LocalNotificationManager::CancelAllNotification();
  InitAppsFlyer();
  if (!IsFirstTime) InitAdManagers();
}

void GameInitializer::InitAppsFlyer() {
  auto& attribution = platform::InstallAttribution::Current();
  attribution.Configure(GameConfig::AppsFlyerKey(), GameConfig::AppId());
  attribution.SetDebugLogging(true);
  attribution.RequestConversionData([](const std::string& data) { Util::Log(data); }, Util::LogError);
  attribution.ReportLaunch();
}

void GameInitializer::InitAdManagers() {
  if (std::exchange(_IsPluginInitialized, true)) return;
  AnalyticsManager::Init();
  StartWebAnalytics();

  if (Scene::Find("VideoManager") || Scene::Find("IntersitialManager")) return;
  engine::Object& video = Scene::World().AddChild("VideoManager");
  video.persistent = true;
  AdManager::Video().Init(video);
  engine::Object& interstitial = Scene::World().AddChild("IntersitialManager");
  interstitial.persistent = true;
  AdManager::Interstitial().Init(interstitial);
}

void GameInitializer::StartWebAnalytics() {
  if (Scene::Find("GoogleAnalytics") || !m_GoogleAnalytics) return;
  engine::Object& copy = Scene::Instantiate(m_GoogleAnalytics, Scene::World());
  copy.name = "GoogleAnalytics";
  copy.persistent = true;
  platform::WebAnalytics::Start(GameConfig::AppId(), GameConfig::BundleVersion);
}

void GameInitializer::InitializePlugins() {
  Etcetera::RequestAllPermissions();
  PlayerProfile::SetIsFirstTime(false);
  PlayerProfile::Save();
  InitAdManagers();
}

namespace {

// The synced game elements may be thousands of records, whose reading in one piece held up a frame: they are read a
// slice in each frame, and the documents that build on them are read again after them, in the same order as ever.
engine::Routine RefreshInSlices() {
  constexpr auto kSlice = std::chrono::milliseconds(8);
  Util::DocumentReading reading(GameElementManager::FILE_NAME, GameElementJSONFields::RootKey);
  while (!reading.ReadUntil(std::chrono::steady_clock::now() + kSlice)) co_await engine::RealSeconds(0);
  GameElementManager& elements = GameElementManager::Instance();
  elements.Clear();
  elements.LoadFrom(reading.Take());
  Store::Instance().Refresh();
  ActionsManager::Instance().Refresh();
  PlayerLevelManager::Instance().Refresh();
  BubbleConfigManager::Instance().Refresh();
  LocalNotifcationConfig::Instance().Refresh();
  AdManager::Instance().Refresh();
  AdManager::Video().RefreshProviderList();
  AdManager::Interstitial().RefreshProviderList();
  GameSettingsManager::Instance().Refresh();
}

}  // namespace

void RefreshSyncedDocuments() { Job::Create(RefreshInSlices()); }

}  // namespace tollimo
