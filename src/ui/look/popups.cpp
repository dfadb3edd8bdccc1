/*
 * Supplies the veil, the panel and the small motions that go with showing a popup. A motion is a
 * plain function from seconds to a pose, and one component runs whichever it was given, from the
 * start at each showing. PopupFrame puts these together under a single root, so showing that root
 * sets off the fade and the pop at once.
 */
#include <cmath>

#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "engine/tween/ease.h"
#include "ui/look/look.h"

namespace look {
namespace {

/// Poses its object by the real seconds since it was shown.
class Flourish final : public engine::Component {
 public:
  using Pose = void (*)(Object&, float seconds);
  Flourish(Pose pose, float length) : _pose(pose), _length(length) {}

 private:
  // Posed at once, so that the object is not seen in its final pose before the motion begins.
  void OnShow() override { _pose(object(), _seconds = 0); }
  void OnFrame() override {
    // The length is tested before the step, so the last pose falls on or just past it: 0.29 can
    // become 0.31. That pose then stays.
    if (_seconds < _length) _pose(object(), _seconds += engine::Clock::RealDeltaTime());
  }

  Pose _pose;
  float _length, _seconds = 0;
};

/// Keeps a ribbon out of sight while it has nothing to say.
class HideWhenBlank final : public engine::Component {
 public:
  explicit HideWhenBlank(engine::Label& label) : _label(label) {}

 private:
  // Uses alpha rather than hiding, and looks again each frame, so the text may be set or cleared
  // at any time.
  void OnLateFrame() override { object().alpha = _label->ActiveSelf() && !_label->Text().empty() ? 1 : 0; }

  engine::Handle<engine::Label> _label;
};

constexpr float kPopSeconds = 0.3f;

// Starts at 0.6 of full size, goes a little past 1 and settles there.
void Pop(Object& object, float seconds) {
  object.squash = Vec2(0.6f + 0.4f * engine::Eased(engine::Ease::BackOut, seconds / kPopSeconds));
}

// Swings 5% either way, one full wave in about 1.6 seconds.
void Swell(Object& object, float seconds) { object.squash = Vec2(1 + 0.05f * std::sin(seconds * 4)); }

void FadeIn(Object& object, float seconds) { object.alpha = engine::Eased(engine::Ease::Out, seconds / kPopSeconds); }

}  // namespace

engine::BoxCollider& Blocker(Object& object, Vec2 size) { return object.Add<engine::BoxCollider>(size); }

engine::Fill& Veil(Object& parent, Color color) {
  // Larger than the screen, so that it still covers it under a parent that is moved or scaled.
  const Vec2 size = engine::kScreenSize * 3.f;
  Object& fader = parent.AddChild("Veil");
  Blocker(fader, size);
  fader.Add<Flourish>(FadeIn, kPopSeconds);
  return fader.AddChild("Shade").Add<engine::Fill>(size, color);
}

void PopIn(Object& object) { object.Add<Flourish>(Pop, kPopSeconds); }
void Breathe(Object& object) { object.Add<Flourish>(Swell, INFINITY); }

Popup PopupFrame(Object& parent, Name name, Vec2 size, Name header, int depth, Tone ribbon) {
  Object& root = Group(parent, name, depth);
  // Hidden before anything is added, so that the first showing is what starts the motions.
  root.Hide();
  Veil(root);
  Object& panel = Slab(root, "Panel", "Kit_Panel", {}, size).object();
  PopIn(panel);
  engine::Label& title = Ribbon(panel, "Header", header, {0, size.y / 2 - 8}, std::min(size.x - 110, 400.f), ribbon);
  title.object().Parent()->Add<HideWhenBlank>(title);
  return {root, panel, title, size / 2.f - 20.f};
}

}  // namespace look
