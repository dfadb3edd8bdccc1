#include "shell/launch/game_initializer.h"

#include <chrono>
#include <utility>

#include "analytics/analytics_manager.h"
#include "analytics/analytics_settings.h"
#include "content/game_element.h"
#include "content/game_item.h"
#include "content/rules/actions.h"
#include "content/rules/bubble_config.h"
#include "content/rules/faq.h"
#include "content/rules/game_settings.h"
#include "content/rules/local_notification_config.h"
#include "content/rules/player_levels.h"
#include "content/spin_rewards.h"
#include "content/store.h"
#include "content/video_config.h"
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
  StartRoutine(ReadSyncedDocuments());
}

engine::Routine GameInitializer::ReadSyncedDocuments() {
  // The analytics and the ads read these documents as they start, which would read them whole.
  co_await ReadInSlices(SyncedDocumentsInSlices(false));
  _AreDocumentsRead = true;
  if (!IsFirstTime) InitAdManagers();
}

bool GameInitializer::AreSyncedDocumentsRead() { return !Instance || Instance->_AreDocumentsRead; }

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

template <class... Documents>
std::vector<std::function<bool(JsonReader::Until)>> InSlices(bool again) {
  return {(again ? Documents::LoadAgainInSlices() : Documents::LoadInSlices())...};
}

}  // namespace

// The documents are read a slice in each frame, in the order given. One that ends before the slice does leaves the
// rest of it to the next: most are a few kilobytes, and the house waits for them all behind the splash, which a frame
// for each would hold up by a fifth of a second.
engine::Routine ReadInSlices(std::vector<std::function<bool(JsonReader::Until)>> reads) {
  constexpr auto kSlice = std::chrono::milliseconds(8);
  auto until = std::chrono::steady_clock::now() + kSlice;
  for (const auto& read : reads) {
    while (std::chrono::steady_clock::now() >= until || !read(until)) {
      co_await engine::RealSeconds(0);
      until = std::chrono::steady_clock::now() + kSlice;
    }
  }
  // What follows, the analytics and the ads, starts in a frame of its own once the slice is over.
  if (std::chrono::steady_clock::now() >= until) co_await engine::RealSeconds(0);
}

namespace {

// What builds on the documents is made again after them all.
engine::Routine RefreshInSlices() {
  co_await ReadInSlices(SyncedDocumentsInSlices(true));
  Store::Instance().Refresh();
  AdManager::Video().RefreshProviderList();
  AdManager::Interstitial().RefreshProviderList();
}

}  // namespace

std::vector<std::function<bool(JsonReader::Until)>> SyncedDocumentsInSlices(bool again) {
  // The game elements first, on which the store and the actions build.
  return InSlices<GameElementManager, ActionsManager, PlayerLevelManager, BubbleConfigManager, LocalNotifcationConfig,
                  AdManager, GameSettingsManager, SpinRewardsManager, VideoPopupManager, FAQItemManager,
                  GameItemManager, AnalyticsSettingsManager>(again);
}

void RefreshSyncedDocuments() { Job::Create(RefreshInSlices()); }

}  // namespace tollimo
