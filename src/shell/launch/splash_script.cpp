#include "shell/launch/splash_script.h"

#include "backend/tollimo_api.h"
#include "content/rules/tips.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/scene/frame_loop.h"
#include "engine/tween/tween.h"
#include "framework/device/etcetera.h"
#include "framework/jobs/dispatcher.h"
#include "framework/scripting/game_script_manager.h"
#include "framework/storage/local_storage.h"
#include "framework/text/fixed_text.h"
#include "framework/util/util.h"
#include "platform/device.h"
#include "profile/player_profile.h"
#include "services/sharing/branch_manager.h"
#include "shell/launch/game_initializer.h"
#include "shell/launch/save_alert.h"
#include "ui/look/look.h"

namespace tollimo {
namespace {

// Whatever makes way for a new profile, a changed salt or a save without its first-run flag, the old one is kept.
void EnsureProfile() {
  LocalStorage& storage = LocalStorage::Instance();
  if (!PlayerProfile::IsFirstTime()) {
    if (storage.ValidateStorage()) return;
    storage.SetAside();
    storage.DeleteAll();
  }
  storage.SetAside();
  PlayerProfile::Initialize();
}

}  // namespace

void SplashScript::OnCreate() {
  using engine::Quality;
  if (Util::IsLowEndDevice()) {
    Quality::SetLevel(Quality::kLevels - 3);
  } else if (platform::Device::Current().Graphics().version.starts_with("Metal")) {
    Quality::SetLevel(Quality::kLevels - 1);
  }
}

void SplashScript::OnStart() {
  engine::FrameLoop::SetTargetFrameRate(60);
  SplashTips = LoadingTips::AllTips();
  Dispatcher::Initialize();
  EnsureProfile();
  WatchTheSave();
  TollimoApi::SyncData([](bool) { RefreshSyncedDocuments(); });
  Invoke("StartLoadingProject", 0.1f, &SplashScript::StartLoadingProject);
  Etcetera::EnableImmersiveMode();
  Etcetera::RequestBasicPermissions();
  GameScriptManager::Initialize();
  BranchManager::InitBranch();
}

void SplashScript::StartLoadingProject() {
  CancelInvoke("StartLoadingProject");
  CancelInvoke("ChangeMessage");
  InvokeRepeating("ChangeMessage", m_MessageChangeInterval, m_MessageChangeInterval, &SplashScript::ChangeMessage);
  if (!m_AsyncOperation) StartRoutine(LoadMainMenu());
}

engine::Routine SplashScript::LoadMainMenu() {
  m_AsyncOperation = engine::Scene::LoadInBackground(kMainSceneName);
  while (!m_AsyncOperation->is_done) co_await engine::NextFrame();
}

void SplashScript::ChangeMessage() {
  if (SplashTips.empty()) return;
  if (LoadingLabel) LoadingLabel->SetText(ScriptLocalization::Get(SplashTips[tipIndex]->Message()));
  tipIndex = (tipIndex + 1) % SplashTips.size();
}

void SplashScript::OnFrame() {
  if (!m_AsyncOperation || isDone) return;
  isDone = m_AsyncOperation->progress >= 0.9f;
  ProgressSlider->SetValue(isDone ? 1 : m_AsyncOperation->progress);
  if (isDone) m_AsyncOperation->allow_activation = true;
}

void SplashScript::ShowFade() {
  // It outlives the splash, to clear again over the main scene.
  engine::Object& fade = look::Group(engine::Scene::Interface(), "Fade", look::depth::kSystemDialogs);
  fade.persistent = true;
  auto& white = fade.Add<engine::Fill>(engine::kScreenSize, look::kWhite.WithAlpha(0));
  engine::Tween::To(fade, 0.3f).Alpha(1);
  engine::Tween::To(fade, 0.3f).Alpha(0).Delay(0.5f).OnComplete(&white, [&fade] { fade.Destroy(); });
  if (m_AsyncOperation) m_AsyncOperation->allow_activation = true;
}

}  // namespace tollimo
