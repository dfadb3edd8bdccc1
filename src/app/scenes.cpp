#include "app/scenes.h"

#ifndef __EMSCRIPTEN__
#include <chrono>
#include <future>
#include <optional>
#endif

#include "app/main_scene.h"
#include "content/daily_item.h"
#include "content/game_theme.h"
#include "content/travel_location.h"
#include "engine/animation/rig_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/particles/effect_recipe.h"
#include "engine/resources/resources.h"
#include "engine/scene/frame_loop.h"
#include "framework/util/util.h"
#include "services/notifications/notification_tray.h"
#include "shell/launch/game_initializer.h"
#include "shell/launch/splash_script.h"
#include "shell/sound/sound_manager.h"
#include "ui/ad_screen/ad_screen.h"
#include "ui/system_dialog/system_dialogs.h"

namespace tollimo {
namespace {

using engine::Scene;

constexpr char kSplashSceneName[] = "Splash";

void BuildSplashScene() {
  auto& initializer = Scene::World().AddChild("GameInitializer").Add<GameInitializer>();
  initializer.m_GoogleAnalytics = [](engine::Object& parent) -> engine::Object& {
    return parent.AddChild("WebAnalytics");
  };
  BuildSplash(Scene::Interface());
  SystemDialogs& dialogs = BuildSystemDialogs(Scene::Interface());
  dialogs.object().Add<AdScreen>(dialogs);
  BuildNotificationTray(Scene::Interface());
}

#ifndef __EMSCRIPTEN__
using Clips = std::vector<std::shared_ptr<engine::AudioClip>>;

Clips LoadClips(const std::vector<std::string>& names) {
  Clips clips;
  for (const std::string& name : names) clips.push_back(engine::AudioClip::Load(name));
  return clips;
}
#endif

/// The files that the house needs are read while the splash shows, and held until its objects have taken them over.
void RegisterMainScene() {
  const auto held = std::make_shared<std::vector<std::shared_ptr<const void>>>();
  std::vector<engine::Preparation> preparations = {
      DailyItemManager::LoadInSlices(),
      GameThemeManager::LoadInSlices(),
      TravelLocationManager::LoadInSlices(),
  };
  const auto readEach = [&](const std::vector<std::string>& names, auto read) {
    for (const std::string& name : names) preparations.push_back([=] { held->push_back(read(name)); });
  };
  readEach(engine::Resources::Names("rigs", ".json"), engine::RigData::Load);
  readEach(engine::Resources::Names("effects", ".json"), engine::EffectRecipe::Named);
  if (!Util::IsLowEndDevice()) {
#ifdef __EMSCRIPTEN__
    // A page has a single thread, and the house does not wait for its sounds: they are decoded one in each frame once
    // it is up, and one that is played before its turn is decoded as it is played.
    SoundManager::LoadsClipsInTurn = true;
#else
    // Decoding takes longer than all the rest, and has another processor to itself.
    const auto sounds =
        std::make_shared<std::future<Clips>>(std::async(std::launch::async, LoadClips, NamedSoundsHere()));
    preparations.push_back([=] {
      if (sounds->valid()) held->push_back(std::make_shared<Clips>(sounds->get()));
    });
#endif
  }

  // The splash's own object reads the documents that a sync may replace, which the house reads as it opens, over a few
  // frames: what comes before is read beside them, rather than after.
  preparations.push_back([](engine::Preparation::Until) { return GameInitializer::AreSyncedDocumentsRead(); });

  // While the files that the house opens with are on their way (a page's are), the splash waits for them, last, so that
  // the documents above are read while they come.
  preparations.push_back([](engine::Preparation::Until) { return SplashScript::HasTheHouseCome(); });

  const auto build = [held] {
    BuildMainScene();
    engine::FrameLoop::Post([held] { held->clear(); });
  };
  Scene::Register(kMainSceneName, build, std::move(preparations));
}

}  // namespace

void LoadFirstScene() {
  Scene::Register(kSplashSceneName, BuildSplashScene);
  RegisterMainScene();
  Scene::Load(kSplashSceneName);
}

}  // namespace tollimo
