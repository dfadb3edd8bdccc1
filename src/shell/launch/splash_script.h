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
/// main scene while its bar fills and its tips go round. Nothing here waits for the network, but for the house's own
/// files where they come from it, as a page's do (HasTheHouseCome).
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
  /// Whether the files that the house opens with can be read (engine::Arrivals), asked in each frame until they can.
  /// While they cannot come (no network, and no copy kept), the splash says so in a picture and asks for them again
  /// now and then: the house is built by itself once they have come.
  static bool HasTheHouseCome();

  /// Shown while the house's files cannot come.
  engine::Handle<engine::Object> UnreachableNotice;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  engine::Routine LoadMainMenu();

  std::size_t tipIndex = 0;
  bool isDone = false;
  /// When the house's files may be asked for again, after they could not come; none while they have not failed.
  double askAgainAt = 0;
  static inline engine::Handle<SplashScript> Instance;
};

SplashScript& BuildSplash(engine::Object& parent);
/// The splash as it looks when its bar is full, to cover the main scene while that gets ready.
engine::Object& BuildLoadingScreen(engine::Object& parent);

}  // namespace tollimo
