#include "shell/launch/splash_script.h"

#include "backend/tollimo_api.h"
#include "content/rules/tips.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/texture.h"
#include "engine/resources/arrivals.h"
#include "engine/scene/frame_loop.h"
#include "engine/time/clock.h"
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

constexpr double kSecondsBeforeAskingAgain = 3;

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
  Instance = this;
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

bool SplashScript::HasTheHouseCome() {
  using State = engine::Arrivals::State;
  // The living room comes with Tollimo, the interface and the sounds kept at hand.
  const auto files = engine::Texture::FilesOf({engine::Texture::Named("Bg_LivingRoom")});
  SplashScript* splash = Instance.Get();
  // Asked again, what failed is fetched again: while the network is gone, that is done every few seconds (and the
  // page tries again by itself once it is back), not in each frame.
  const double now = engine::Clock::RealTime();
  if (splash && splash->askAgainAt > now) {
    if (!engine::Arrivals::Here(files)) return false;
  } else if (const State state = engine::Arrivals::Of(files); state != State::kHere) {
    if (state == State::kUnreachable && splash) {
      splash->askAgainAt = now + kSecondsBeforeAskingAgain;
      if (splash->UnreachableNotice) splash->UnreachableNotice->Show();
    }
    return false;
  }
  if (splash && splash->UnreachableNotice) splash->UnreachableNotice->Hide();
  return true;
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
