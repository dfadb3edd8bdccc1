#include <fstream>

#include "bench/stopwatch.h"
#include "engine/render/display.h"
#include "engine/render/pictures_ahead.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"
#include "pilot/pilot.h"
#include "playtest/script.h"
#include "shell/cutscenes/cut_scene_manager.h"

namespace playtest {
namespace {

std::string CutScene() {
  const auto& scenes = tollimo::CutSceneManager::instance;
  return scenes && scenes->IsPlaying() ? scenes->CurrentPlayingCutScene->object().name : "";
}

}  // namespace

void TimeFrames(Script& script, const std::filesystem::path& file, int every) {
  static std::ofstream out(file);
  if (!out) throw std::runtime_error("cannot write " + file.string());
  script.Define("shot", [](const Arguments&) {});
  // Reading ahead fills what each frame leaves of its time, as in the game's own loop; a frame that is not drawn
  // leaves what it would have left had it drawn as the last that was.
  pilot::StepFrame = [every, count = 0, drawing = 0.0]() mutable {
    if (++count % every != 0) {
      const bench::Stopwatch stopwatch;
      engine::FrameLoop::Step(pilot::kFrameSeconds);
      engine::PicturesAhead::StepAfter(pilot::kFrameSeconds, stopwatch.Milliseconds() / 1000 + drawing);
      return;
    }
    // Only what this frame read counts in its row.
    engine::PicturesAhead::TakeReadWhenDrawn();
    const bench::Stopwatch stopwatch;
    engine::FrameLoop::Step(pilot::kFrameSeconds);
    const double logic = stopwatch.Milliseconds();
    engine::Renderer::DrawFrame();
    engine::Display::Current().Present();
    const double sent = stopwatch.Milliseconds();
    drawing = (sent - logic) / 1000;
    // Part of the frame, as in the game's own loop.
    engine::PicturesAhead::StepAfter(pilot::kFrameSeconds, sent / 1000);
    const double ahead = stopwatch.Milliseconds() - sent;
    // What is left is the wait for the display to have drawn all that it was sent.
    const double frame = stopwatch.MillisecondsWhenDrawn();
    // A row: room, cut-scene, the logic's milliseconds, the frame's, batches, screens filled, pictures decoded as they
    // were drawn, the milliseconds until the frame had been sent to the display, and those of reading ahead after it.
    // Each row is written out at once: a page's program ends without closing its files, and would lose the last.
    out << pilot::Room() << ',' << CutScene() << ',' << logic << ',' << frame << ',' << engine::Renderer::Batches()
        << ',' << engine::Renderer::ScreensFilled() << ',' << engine::PicturesAhead::TakeReadWhenDrawn() << ',' << sent
        << ',' << ahead << '\n'
        << std::flush;
  };
}

}  // namespace playtest
