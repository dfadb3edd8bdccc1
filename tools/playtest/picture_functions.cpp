/*
 * Gives Lua scripts functions that draw and save pictures: a single screenshot, a film of frames
 * in a grid, or a strip drawn by the strips tool. The functions that write a file build its path
 * from the script's output folder and the name in argument 1, then end in a Save that throws if
 * the file can't be written.
 */
#include <stdexcept>

#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "pilot/pilot.h"
#include "playtest/film.h"
#include "playtest/script.h"
#include "strips/strip.h"

namespace playtest {
namespace {

using engine::Image;

constexpr int kFramesInRow = 6;

void Save(const std::filesystem::path& png, const Image& image) {
  if (!engine::ReplaceFile(png, image.EncodePng())) throw std::runtime_error("cannot write " + png.string());
}

}  // namespace

void SaveFilm(const std::filesystem::path& png, int frames, const std::function<void()>& advance) {
  // Sixteen frames make 6 columns and (16 + 5) / 6 = 3 rows; four make a single row of 4. The
  // clamp keeps the divisor at 1 or more.
  const int columns = std::clamp(frames, 1, kFramesInRow), rows = (frames + columns - 1) / columns;
  Image film;
  for (int i = 0; i < frames; ++i) {
    // The first picture shows the state as it stands, so n frames need only n - 1 advances.
    if (i > 0) advance();
    const Image frame = engine::Renderer::Screenshot().Halved();
    if (i == 0) film = Image::Blank(frame.width * columns, frame.height * rows);
    film.Paste(frame, i % columns * frame.width, i / columns * frame.height);
  }
  Save(png, film);
}

void DefinePictureFunctions(Script& script) {
  const auto file = [&script](const Arguments& a) { return script.out_folder / (a.Text(1) + ".png"); };
  script.Define("shot", [=](const Arguments& a) { Save(file(a), engine::Renderer::Screenshot()); });
  script.Define("draw", [](const Arguments&) {
    engine::Renderer::DrawFrame();
    engine::Display::Current().Present();
  });
  script.Define("film", [=](const Arguments& a) {
    // At least two frames, since the wait is divided by frames - 1. Six frames over 3 seconds wait
    // 0.6 s between pictures.
    const int frames = std::max(2, static_cast<int>(a.Number(3, kFramesInRow)));
    SaveFilm(file(a), frames, [&] { pilot::Wait(a.Number(2) / (frames - 1)); });
  });
  script.Define("strip", [=](const Arguments& a) {
    strips::Strip strip;
    strip.names = {a.Text(1)};
    if (a.Has(2)) strip.behind = {a.Text(2)};
    strip.outfit = a.Text(3, "");
    strips::Save(strip, file(a));
  });
  script.Define("window_width",
                [](const Arguments& a) { engine::Display::UseOffscreen(static_cast<int>(a.Number(1))); });
}

}  // namespace playtest
