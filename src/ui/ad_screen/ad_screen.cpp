#include "ui/ad_screen/ad_screen.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "shell/game_scene_manager.h"
#include "ui/system_dialog/system_dialogs.h"

namespace tollimo {
namespace {

constexpr float kAdSeconds = 5;

}  // namespace

AdScreen::AdScreen(SystemDialogs& dialogs) : _dialogs(dialogs) {}

void AdScreen::Play(Kind kind, std::function<void(bool)> done) {
  const AdView view = BuildAdView(object(), kind);
  view.skip.OnClick.Add(this, [this] { End(false); });
  // Its card may not have come yet in the house: it waits behind the loading picture, and its five seconds with it.
  // With no network, it ends unwatched, as an ad that cannot load does.
  GameSceneManager* shell = GameSceneManager::Instance.Get();
  if (!shell) return Show(view, std::move(done));
  const engine::Handle<engine::Object> root(view.root);
  const auto shown = std::make_shared<bool>(false);
  shell->OnceHere(
      GameSceneManager::PicturesShownBy(view.root),
      [self = engine::Handle<AdScreen>(this), root, view, done, shown] {
        *shown = true;
        if (!self || !root) return done(false);
        self->Show(view, done);
      },
      [root, done] {
        if (root) root->Destroy();
        done(false);
      });
  // Out of sight until then: it lies above the loading picture.
  if (!*shown && root) root->Hide();
}

void AdScreen::Show(const AdView& view, std::function<void(bool)> done) {
  if (!view.root.ActiveSelf()) view.root.Show();
  _progress = view.progress;
  _countdown = view.countdown;
  // As on a phone, the back key does nothing while a video plays: only Skip ends it early.
  _dialog_id = _dialogs->Hold(view.root);
  _done = std::move(done);
  _seconds = 0;
  ShowTimeLeft();
}

void AdScreen::OnFrame() {
  if (!_done) return;
  _seconds += engine::Clock::RealDeltaTime();
  _seconds < kAdSeconds ? ShowTimeLeft() : End(true);
}

void AdScreen::ShowTimeLeft() {
  _progress->SetValue(_seconds / kAdSeconds);
  _countdown->SetText(std::to_string(std::lround(std::ceil(kAdSeconds - _seconds))));
}

void AdScreen::End(bool to_the_end) {
  _dialogs->Close(_dialog_id);
  if (const auto done = std::exchange(_done, nullptr)) done(to_the_end);
}

}  // namespace tollimo
