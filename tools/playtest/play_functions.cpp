/*
 * Gives Lua scripts the means to act on the game and to look at it. Each C++ function reads its
 * arguments by position and hands them to the pilot or the engine; several actions then call
 * WaitForPacks before returning to the script. Points cross the Lua border as shares of the
 * screen, and are scaled by kScreenSize on the way in and out. Two helpers written in Lua are
 * built on these functions.
 */
#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "engine/audio/microphone.h"
#include "engine/render/camera.h"
#include "engine/scene/frame_loop.h"
#include "engine/time/clock.h"
#include "pilot/pilot.h"
#include "playtest/packs.h"
#include "playtest/script.h"

namespace playtest {
namespace {

using engine::Vec2;

// These are in Lua because they take or pass a Lua function, which Arguments has no way to read.
// With the default of 30, the loop checks the condition 1801 times, from 0 to 1800, before it
// gives up. Level 2 puts the error at the line that called wait_until. In tap_when_ready, pcall
// swallows that timeout, so the tap is tried even when can_tap never came true.
constexpr char kInLua[] = R"lua(
function wait_until(condition, seconds)
  for _ = 0, (seconds or 30) * 60 do
    if condition() then return end
    wait(0)
  end
  error("still not so after " .. (seconds or 30) .. " s", 2)
end

function tap_when_ready(name, seconds)
  pcall(wait_until, function() return can_tap(name) end, seconds)
  wait(0.5)
  tap(name)
end
)lua";

// Takes two arguments in a row, so the next free one is index + 2: stroke reads its points at 1
// and 3, and its last number at 5.
Vec2 PairAt(const Arguments& a, int index) { return {a.Number(index), a.Number(index + 1)}; }

void DefineActions(Script& script) {
  // What a child does may open what waits for its pack, with --packs: the next step comes once it has.
  script.Define("launch", [](const Arguments&) {
    pilot::Launch();
    WaitForPacks();
  });
  script.Define("wait", [](const Arguments& a) { pilot::Wait(a.Number(1)); });
  script.Define("tap", [](const Arguments& a) {
    pilot::Tap(a.Text(1));
    WaitForPacks();
  });
  script.Define("hold", [](const Arguments& a) {
    pilot::Hold(a.Text(1), a.Number(2));
    WaitForPacks();
  });
  script.Define("drag", [](const Arguments& a) {
    pilot::Drag(a.Text(1), PairAt(a, 2));
    WaitForPacks();
  });
  script.Define("tap_at", [](const Arguments& a) {
    // Shares of the screen, not pixels: tap_at(0.5, 0.5) gives half of kScreenSize each way.
    pilot::TapAt(PairAt(a, 1) * engine::kScreenSize);
    WaitForPacks();
  });
  script.Define("stroke", [](const Arguments& a) {
    pilot::Stroke(PairAt(a, 1) * engine::kScreenSize, PairAt(a, 3) * engine::kScreenSize, a.Number(5, 0.3));
  });
  script.Define("back", [](const Arguments&) {
    pilot::Back();
    WaitForPacks();
  });
  script.Define("type_text", [](const Arguments& a) { pilot::TypeText(a.Text(1)); });
  script.Define("speak", [](const Arguments& a) {
    const auto speech = engine::AudioClip::Load(a.Text(1));
    // Load gives an empty result for an unknown name. Throwing here makes it a Lua error before
    // the microphone is touched.
    if (!speech) throw std::runtime_error("no sound is called " + a.Text(1));
    engine::Microphone::Simulate(speech);
  });
  script.Define("pause", [](const Arguments&) { engine::FrameLoop::Pause(); });
  script.Define("resume", [](const Arguments&) { engine::FrameLoop::Resume(); });
  script.Define("skip_clock", [](const Arguments& a) { engine::Clock::Skip(a.Number(1)); });
  script.Define("monkey", [](const Arguments& a) { pilot::Monkey(static_cast<int>(a.Number(1))); });
}

void DefineSight(Script& script) {
  script.Define("room", [](const Arguments&) { return pilot::Room(); });
  script.Define("visible", [](const Arguments& a) { return pilot::Visible(a.Text(1)); });
  script.Define("can_tap", [](const Arguments& a) { return pilot::CanTap(a.Text(1)); });
  script.Define("text", [](const Arguments& a) { return pilot::Text(a.Text(1)); });
  script.Define("picture", [](const Arguments& a) { return pilot::Picture(a.Text(1)); });
  // Divides by the same kScreenSize that tap_at multiplies by, so x_of and y_of speak in the
  // shares that tap_at and stroke take. Each call looks the object up afresh.
  const auto place = [](const Arguments& a) { return pilot::Find(a.Text(1))->ScreenPoint() / engine::kScreenSize; };
  script.Define("x_of", [=](const Arguments& a) { return double{place(a).x}; });
  script.Define("y_of", [=](const Arguments& a) { return double{place(a).y}; });
  script.Define("touchables", [](const Arguments&) {
    std::vector<std::string> names;
    for (const auto& [object, screen] : pilot::Touchables()) {
      // An alias takes the place of the name, and the name serves only where there is no alias.
      names.push_back(object->alias.empty() ? object->name : object->alias);
    }
    return names;
  });
}

}  // namespace

void DefinePlayFunctions(Script& script) {
  DefineActions(script);
  DefineSight(script);
  script.Run(kInLua);
}

}  // namespace playtest
