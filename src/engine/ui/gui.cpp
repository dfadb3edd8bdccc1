/*
 * Runs OnGui in two modes, told apart by _canvas. It is null in OnFrame, where controls answer
 * touches and draw nothing, and set in Draw, where they draw and ignore touches. Before the first
 * mode, ReadTouches rebuilds the touch list from the input and from the previous frame's list,
 * which carries each finger's origin along.
 */
#include "engine/ui/gui.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

using Phase = GuiTouch::Phase;

/// From y up to y down, and back.
Vec2 Flipped(Vec2 point) { return {point.x, kScreenSize.y - point.y}; }

}  // namespace

void Gui::OnFrame() {
  _canvas = nullptr;
  ReadTouches();
  OnGui();
  OnTouches(_touches);
}

void Gui::Draw(Canvas& canvas) {
  _canvas = &canvas;
  OnGui();
  _canvas = nullptr;
}

void Gui::ReadTouches() {
  std::vector<GuiTouch> held = std::exchange(_touches, {});
  // Drops every entry of a finger that was lifted or cancelled last frame. A quick tap also left a
  // Began entry, which would otherwise be reported as cancelled below. The loop walks a copy
  // because it erases from the list.
  for (const GuiTouch& last : std::vector(held)) {
    if (!last.IsDown()) std::erase_if(held, [&](const GuiTouch& touch) { return touch.finger == last.finger; });
  }
  for (const Touch& touch : Input::Touches()) {
    const Vec2 at = Flipped(touch.position);
    const auto before = std::find_if(held.begin(), held.end(),
                                     [&](const GuiTouch& guiTouch) { return guiTouch.finger == touch.finger; });
    // A finger that was down before this screen came is not meant for it.
    if (!touch.began && before == held.end()) continue;
    // A new touch may already have moved in its first frame, so that movement is taken off to find
    // where it went down.
    const Vec2 origin = touch.began ? Flipped(touch.position - touch.delta) : before->origin;
    const auto list = [&](Phase phase) { _touches.push_back({touch.finger, phase, at, origin}); };
    if (touch.began) list(Phase::Began);
    if (touch.ended) list(Phase::Ended);
    if (!touch.began && !touch.ended) list(touch.delta == Vec2(0) ? Phase::Stationary : Phase::Moved);
    if (before != held.end()) held.erase(before);
  }
  // Whatever remains was down last frame but is no longer reported, so it is cancelled where it
  // was last seen.
  for (const GuiTouch& lost : held) _touches.push_back({lost.finger, Phase::Cancelled, lost.position, lost.origin});
}

void Gui::DrawTexture(const GuiRect& area, const std::string& picture) {
  if (!_canvas || area.x >= kScreenSize.x || area.x + area.width <= 0) return;
  const auto texture = Texture::Named(picture);
  if (!texture) return;
  const auto local = [this](float x, float y) { return object().ScreenToLocal(Flipped({x, y})); };
  // With y turned up, the area's bottom left corner becomes the minimum of the rectangle.
  _canvas->Quad(texture.get(), Rect{local(area.x, area.y + area.height), local(area.x + area.width, area.y)}, Color());
}

bool Gui::PictureButton(const GuiRect& area, const std::string& picture) {
  DrawTexture(area, picture);
  return !_canvas && std::any_of(_touches.begin(), _touches.end(), [&](const GuiTouch& touch) {
    return touch.phase == Phase::Ended && area.Contains(touch.origin) && area.Contains(touch.position);
  });
}

float Gui::HorizontalSlider(const GuiRect& area, float value, float left, float right, const GuiStyle& style) {
  const float thumb = area.height, travel = area.width - thumb;
  float share = right != left ? (value - left) / (right - left) : 0;
  for (const GuiTouch& touch : _touches) {
    if (_canvas || !area.Contains(touch.origin)) continue;
    // Puts the thumb's middle under the finger: in an area at x 0, 220 wide and 20 high, a finger
    // at 60 gives (60 - 10) / 200 = 0.25.
    share = (touch.position.x - area.x - thumb / 2) / travel;
    value = glm::mix(left, right, share);
  }
  DrawTexture(area, style.track);
  DrawTexture({area.x + std::clamp(share, 0.f, 1.f) * travel, area.y, thumb, thumb}, style.thumb);
  // The ends are ordered first because a slider may run downwards, say from 10 to 0.
  return std::clamp(value, std::min(left, right), std::max(left, right));
}

}  // namespace engine
