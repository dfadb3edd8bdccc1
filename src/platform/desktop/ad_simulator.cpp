/*
 * Decides for the simulated ad networks whether an ad is found and how its showing ends. Show
 * takes the scripted outcome first, then the installed screen's, then Watched, and hands it over
 * through FrameLoop::Post. One shared flag lets a single ad show at a time.
 */
#include "platform/desktop/ad_simulator.h"

#include <fmt/format.h>

#include <optional>

#include "engine/resources/deployment.h"
#include "engine/resources/log.h"
#include "engine/scene/frame_loop.h"
#include "platform/device.h"

namespace platform::ad_simulator {
namespace {

Screen* installed_screen = nullptr;
bool showing = false;

std::string Script() { return engine::Deployment::Text("simulated_ad_outcome"); }

std::optional<Outcome> ScriptedOutcome() {
  const std::string script = Script();
  if (script == "watched") return Outcome::Watched;
  if (script == "skipped") return Outcome::Skipped;
  if (script == "failed" || script == "no_fill") return Outcome::Failed;
  if (!script.empty()) engine::Log::Warning("[AdSimulator] Unknown simulated_ad_outcome \"" + script + "\"");
  return std::nullopt;
}

}  // namespace

void Install(Screen* screen) { installed_screen = screen; }

bool HasFill() { return Device::Current().IsOnline() && Script() != "no_fill"; }

void Load(std::function<void(bool)> done) {
  // HasFill is asked when the posted call runs, so going offline in between counts.
  engine::FrameLoop::Post([done] { done(HasFill()); });
}

void Show(Kind kind, bool loaded, std::function<void(Outcome)> done) {
  if (!loaded || showing) return engine::FrameLoop::Post([done] { done(Outcome::Failed); });

  showing = true;
  // The flag is cleared before done runs, so a callback that shows the next ad at once is not
  // refused as a second one.
  const auto finish = [done](Outcome outcome) {
    engine::FrameLoop::Post([=] {
      showing = false;
      done(outcome);
    });
  };
  const auto scripted = ScriptedOutcome();
  if (scripted || !installed_screen) return finish(scripted.value_or(Outcome::Watched));
  installed_screen->Play(kind, [finish](bool to_the_end) { finish(to_the_end ? Outcome::Watched : Outcome::Skipped); });
}

bool IsShowing() { return showing; }

void Note(std::string_view network, std::string_view call) {
  engine::Log::Debug(fmt::format("[AdSimulator] {} {}", network, call));
}

}  // namespace platform::ad_simulator
