#include "content/rules/tips.h"
#include "engine/render/camera.h"
#include "engine/time/random.h"
#include "shell/launch/splash_script.h"
#include "ui/look/look.h"

namespace tollimo {
namespace {

struct Poster {
  engine::Slider& bar;
  engine::Label& tip;
};

/// Loading is usually over before the tips begin to go round, so the label starts on one. It is the same for the whole
/// run, which hides the seam between the splash and the loading screen.
std::string FirstTip() {
  static const std::string tip = [] {
    const auto tips = LoadingTips::AllTips();
    return tips.empty() ? "Loading..." : tips[engine::Random::Range(0, static_cast<int>(tips.size()))]->Message();
  }();
  return tip;
}

Poster BuildPoster(engine::Object& root) {
  look::Picture(root, "Sky", "Bg_Splash");
  look::Picture(root, "Title", "Splash_Title", {0, 345});
  look::Picture(root, "Portrait", "Splash_Tollimo", {0, -40});
  return {look::Bar(root, "ProgressSlider", {0, -388}, {400, 44}, look::Tone::Orange),
          look::Title(root, "LoadingLabel", FirstTip(), {0, -455}, 26, {520, 76})};
}

}  // namespace

SplashScript& BuildSplash(engine::Object& parent) {
  engine::Object& root = look::Group(parent, "Splash");
  const Poster poster = BuildPoster(root);
  auto& splash = root.Add<SplashScript>();
  splash.ProgressSlider = poster.bar;
  splash.LoadingLabel = poster.tip;
  // As a room says so when its files cannot come, with nothing to tap: the splash goes on by itself.
  const look::Popup notice = look::PopupFrame(root, "Unreachable", {500, 400}, "Alert", look::depth::kAlerts);
  auto& well = look::Slab(notice.panel, "Pictures", "Kit_Well", {0, 50}, {340, 170});
  look::Icon(well.object(), "Icon", "NoInternetIcon", {}, 72);
  look::Text(notice.panel, "TextLabel", "Check your internet connection", {0, -110}, 32, {410, 100});
  splash.UnreachableNotice = notice.root;
  return splash;
}

engine::Object& BuildLoadingScreen(engine::Object& parent) {
  engine::Object& root = look::Group(parent, "LoadingScreen", look::depth::kGate + 500);
  BuildPoster(root).bar.SetValue(1);
  look::Blocker(root, engine::kScreenSize);
  return root;
}

}  // namespace tollimo
