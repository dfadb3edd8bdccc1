#include "ui/ad_screen/ad_screen.h"

#include <cmath>
#include <utility>

#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "ui/system_dialog/system_dialogs.h"

namespace tollimo {
namespace {

constexpr float kAdSeconds = 5;

}  // namespace

AdScreen::AdScreen(SystemDialogs& dialogs) : _dialogs(dialogs) {}

void AdScreen::Play(Kind kind, std::function<void(bool)> done) {
  const AdView view = BuildAdView(object(), kind);
  view.skip.OnClick.Add(this, [this] { End(false); });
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
