#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace tollimo {

class Tip;

inline constexpr char kMainSceneName[] = "Tollimo_MainScene_Old";

/// The first thing on screen. It sees that there is a sound profile, starts what runs in the background, and loads the
/// main scene while its bar fills and its tips go round. Nothing here waits for the network.
class SplashScript final : public engine::Component {
 public:
  engine::Handle<engine::Slider> ProgressSlider;
  engine::Handle<engine::Label> LoadingLabel;
  float m_MessageChangeInterval = 2.5f;
  std::vector<std::shared_ptr<Tip>> SplashTips;
  std::shared_ptr<engine::SceneLoad> m_AsyncOperation;

  void StartLoadingProject();
  void ChangeMessage();
  /// Lets the main scene in behind a fade to white.
  void ShowFade();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  engine::Routine LoadMainMenu();

  std::size_t tipIndex = 0;
  bool isDone = false;
};

SplashScript& BuildSplash(engine::Object& parent);
/// The splash as it looks when its bar is full, to cover the main scene while that gets ready.
engine::Object& BuildLoadingScreen(engine::Object& parent);

}  // namespace tollimo
