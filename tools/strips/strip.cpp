/*
 * Films clips and cut-scenes on a bare stage and pastes the frames into one sheet. Save sets the
 * offscreen size and lays out the grid; for each name, Film builds a stage, steps the frame loop
 * to each due time and has Capture cut out the wanted band. The display is set up at twice the
 * frame width because Capture halves it. Films share the global scene, so each removes its stage
 * when done.
 */
#include "strips/strip.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/animation/timeline.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/label.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"

namespace strips {
namespace {

using namespace engine;

// The most pixels a row of frames fills, unless a single frame is wider.
constexpr int kSheetWidth = 2000;
constexpr float kStep = 1.f / 60;
constexpr Vec2 kFeet{0, -314};

void AddSprites(Object& stage, const std::vector<std::string>& sprites, int depth) {
  for (const std::string& sprite : sprites) {
    // "Bg_Kitchen@10,-20" splits at 10 into the name and the place (10, -20). Without an @, find
    // gives npos, which min turns into the length: the name is the whole text, sscanf reads an
    // empty string, and the place stays (0, 0).
    const auto at = std::min(sprite.find('@'), sprite.size());
    Vec2 place(0);
    std::sscanf(sprite.c_str() + at, "@%f,%f", &place.x, &place.y);
    Object& object = stage.AddChild(sprite, place);
    object.depth = depth;
    object.Add<Sprite>(sprite.substr(0, at));
  }
}

// Throws for an outfit or prop that the rig does not have, rather than draw a figure that lacks
// it. An empty outfit leaves the rig as it was made.
Animator& AddFigure(Object& stage, const Strip& strip) {
  Object& figure = stage.AddChild("Figure", kFeet);
  Rig& rig = figure.Add<Rig>(strip.rig);
  if (!strip.outfit.empty() && !rig.Wear("Outfit_" + strip.outfit))
    throw std::runtime_error("no outfit " + strip.outfit);
  if (strip.dirty) rig.SetSlot("skin", "dirty");
  for (const std::string& prop : strip.props) {
    if (!rig.Prop(prop)) throw std::runtime_error("no prop " + prop);
    rig.Prop(prop)->Show();
  }
  return figure.Add<Animator>(rig);
}

Image Capture(const Strip& strip) {
  // Drawn at twice the size, since the renderer does not smooth the edges of what it turns.
  const Image whole = Renderer::Screenshot().Halved();
  const float scale = static_cast<float>(whole.height) / kScreenSize.y;
  // Canvas y runs upwards from the middle, rows run down from the top: half the screen's height is
  // row 0, and y 0 is the middle row. The clamp leaves at least one row below top, so the range
  // for height is valid.
  const int top = std::clamp(static_cast<int>((kScreenSize.y / 2 - strip.top) * scale), 0, whole.height - 1);
  const int height = std::clamp(static_cast<int>((strip.top - strip.bottom) * scale), 1, whole.height - top);
  Image part = Image::Blank(whole.width, height);
  // The part is as wide as the whole, so its rows lie in one unbroken run and a single copy takes
  // them.
  std::copy_n(whole.At(0, top), part.rgba.size(), part.rgba.begin());
  return part;
}

std::vector<Image> Film(const Strip& strip, const std::string& name) {
  Object& stage = Scene::Stage().AddChild("Strip");
  // Depth sets the layers: paper at -20, the sprites behind at -10, those in front at 10 and the
  // caption at 20, above them all.
  stage.AddChild("Paper").Add<Fill>(kScreenSize, Color::Hex(0xFFF1CF)).object().depth = -20;
  AddSprites(stage, strip.behind, -10);
  AddSprites(stage, strip.front, 10);
  // Placed from the top of the kept band, so that the crop in Capture does not lose it.
  Label& caption = stage.AddChild("Caption", {0, strip.top - 26}).Add<Label>("", 36.f, Color());
  caption.outline = 4;
  caption.object().depth = 20;

  Animator& animator = AddFigure(stage, strip);
  float length = 0;
  // Cut-scenes are looked for first, so a name that is also a clip's plays the cut-scene.
  if (Timeline::Exists(name)) {
    Timeline& timeline = stage.Add<Timeline>(name, animator);
    length = timeline.Length();
    timeline.Play();
  } else {
    if (!animator.FindClip(name)) throw std::runtime_error("no clip or cut-scene is called " + name);
    // Played in the first state's place, so that no transition cuts it short for want of a flag.
    animator.OverrideClip(animator.State(), animator.FindClip(name));
    animator.Hide();
    animator.Show();
    length = animator.ClipLength();
  }

  std::vector<Image> frames;
  float time = 0;
  for (int frame = 0; frame < strip.frames; ++frame) {
    // Each frame shows the middle of its share of the time: 16 frames of a 2 s clip fall at 0.0625
    // s, 0.1875 s and so on to 1.9375 s.
    const float due = glm::mix(strip.from, strip.to > 0 ? strip.to : length, (frame + 0.5f) / strip.frames);
    // Time carries on from the frame before, in whole steps, so a picture may come up to a step
    // late: 0.0625 s is reached after 4 steps, at 0.067 s. The caption gives the time reached, not
    // the time due.
    for (; time < due; time += kStep) FrameLoop::Step(kStep);
    caption.SetText(fmt::format("{} {:.2f}", name, time));
    frames.push_back(Capture(strip));
  }
  stage.Destroy();
  return frames;
}

}  // namespace

void Save(const Strip& strip, const std::filesystem::path& png) {
  // The steps below count on this: they divide by width and columns, and read frames[0].
  if (strip.names.empty() || strip.frames < 1 || strip.width < 1) throw std::runtime_error("nothing to draw");
  Display::UseOffscreen(2 * strip.width);
  // With the defaults, 2000 / 240 gives 8 columns, and 16 frames take 2 rows for each name.
  const int columns = std::clamp(kSheetWidth / strip.width, 1, strip.frames);
  const int rows_each = (strip.frames + columns - 1) / columns;
  Image sheet;
  for (int film = 0; film < std::ssize(strip.names); ++film) {
    const std::vector<Image> frames = Film(strip, strip.names[film]);
    const int width = frames[0].width, height = frames[0].height;
    // The first film's frame size sets the grid for all. The others match it, since they share one
    // display size and one band.
    if (film == 0) sheet = Image::Blank(columns * width, static_cast<int>(strip.names.size()) * rows_each * height);
    for (int i = 0; i < strip.frames; ++i) {
      // Each name starts on a row of its own. With 8 columns and 2 rows each, frame 9 of the
      // second name goes to column 1, row 1 * 2 + 1 = 3.
      sheet.Paste(frames[i], i % columns * width, (film * rows_each + i / columns) * height);
    }
  }
  if (!ReplaceFile(std::filesystem::absolute(png), sheet.EncodePng()))
    throw std::runtime_error("cannot write " + png.string());
}

}  // namespace strips
