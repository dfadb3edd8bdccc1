/*
 * Drags content along one axis of a clipped window and lets it coast after the release. CatchDrag
 * opens a drag, DragBy moves the content and adds up its steps, and OnFrame turns that sum into a
 * velocity. After ReleaseDrag, Coast lets the velocity decay and springs the content back to what
 * Clamped allows. SetOffset moves the content and raises OnClipMove.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/time/clock.h"
#include "engine/ui/center_on_child.h"

namespace engine {
namespace {

// Rates of decay, per second.
constexpr float kFriction = 5, kSpringBack = 14, kVelocitySmoothing = 25;
constexpr float kFastest = 2500, kSlowest = 12;
// Beyond an end the content follows the finger only this much.
constexpr float kOverscroll = 0.35f;

}  // namespace

ScrollView::ScrollView(Vec2 window, Axis axis) : _axis(axis) { object().clip = Rect::Around(Vec2(0), window); }

void ScrollView::OnCreate() { object().Add<BoxCollider>(Window().Size()); }

void ScrollView::SetWindowSize(Vec2 size) {
  object().clip = Rect::Around(Vec2(0), size);
  if (const auto collider = object().Get<BoxCollider>()) collider->size = Vec3(size, 0);
}

float ScrollView::Offset() const { return Content() ? Content()->position[Along()] : 0; }

void ScrollView::SetOffset(float offset) {
  // Set even when there is no content yet or nothing moves, so that OnStart does not reset a
  // position chosen by code.
  _placed = true;
  if (!Content() || offset == Offset()) return;
  Content()->position[Along()] = offset;
  OnClipMove();
}

Rect ScrollView::ContentBounds() const {
  const auto layout = Content()->Get<Layout>();
  return layout ? layout->Bounds() : WidgetBounds(*Content());
}

float ScrollView::Clamped(float offset) const {
  if (!Content() || Content()->Get<WrapGrid>()) return offset;
  const Rect content = ContentBounds();
  // A carousel goes on until the end of its content is in the middle.
  if (const auto centre = Centring(); centre && !centre->keep_window_filled)
    return std::max(-content.max[Along()], std::min(offset, -content.min[Along()]));
  // For a vertical window from -100 to 100 and content from -500 to 0, the offset may run from 100
  // (tops meet) to 400 (bottoms meet). Content from -50 to 0 gives 100 and -50, the wrong way
  // round, which is how content that fits is told apart.
  const float lowest = (Window().max - content.max)[Along()], highest = (Window().min - content.min)[Along()];
  if (lowest <= highest) return std::clamp(offset, lowest, highest);
  return _axis == Axis::Horizontal ? (lowest + highest) / 2 : lowest;
}

void ScrollView::ResetPosition() {
  StopMoving();
  if (!Content()) return;
  const Rect content = ContentBounds();
  SetOffset(Clamped(_axis == Axis::Horizontal ? Window().min.x - content.min.x : Window().max.y - content.max.y));
}

float ScrollView::RestingOffset() const { return Offset() + _velocity / kFriction; }

void ScrollView::StopMoving() {
  _velocity = 0;
  _coasting = false;
}

bool ScrollView::CatchDrag(Vec2 travelled) {
  // Refuses a drag that runs mainly across the axis: for a horizontal view, travel of (10, 30) is
  // refused, as 10 is less than 15, and (20, 30) is caught.
  if (_dragging || std::abs(travelled[Along()]) < std::abs(travelled[1 - Along()]) / 2) return false;
  StopMoving();
  _dragging = true;
  _dragged = 0;
  OnDragStarted();
  return true;
}

void ScrollView::DragBy(Vec2 screen_delta) {
  if (!_dragging) return;
  // Subtracting the converted origin leaves a pure difference, without the object's own position.
  float step = (object().ScreenToLocal(screen_delta) - object().ScreenToLocal(Vec2(0)))[Along()];
  if (Clamped(Offset() + step) != Offset() + step) step *= kOverscroll;
  _dragged += step;
  SetOffset(Offset() + step);
}

void ScrollView::ReleaseDrag() {
  if (!std::exchange(_dragging, false)) return;
  _coasting = true;
  if (const auto centre = Centring()) {
    centre->Recenter();
    centre->_after_drag = true;
  }
  OnDragFinished();
}

Handle<CenterOnChild> ScrollView::Centring() const {
  const auto centre = Content() ? Content()->Get<CenterOnChild>() : nullptr;
  return centre && centre->Enabled() ? centre : nullptr;
}

void ScrollView::OnStart() {
  if (!_placed && !Centring()) ResetPosition();
}

void ScrollView::OnFrame() {
  const float seconds = Clock::RealDeltaTime();
  if (_dragging && seconds > 0) {
    const float speed = std::clamp(std::exchange(_dragged, 0.f) / seconds, -kFastest, kFastest);
    // In a frame of 1/60 s the old velocity keeps a weight of about 0.66. A finger that rests
    // before it lets go adds speeds of 0, so the content is not flung.
    _velocity = glm::mix(speed, _velocity, std::exp(-kVelocitySmoothing * seconds));
  } else if (_coasting) {
    Coast(seconds);
  }
}

void ScrollView::Coast(float seconds) {
  const float kept = std::exp(-kFriction * seconds), pull = std::exp(-kSpringBack * seconds);
  // The exact distance covered under exponential decay, so the path does not depend on the frame
  // rate. Summed over all time it is velocity / kFriction, as in RestingOffset: 1000 a second ends
  // 200 further on.
  const float free = Offset() + _velocity * (1 - kept) / kFriction, inside = Clamped(free);
  _velocity *= free == inside ? kept : pull * pull;
  if (std::abs(_velocity) < kSlowest && std::abs(free - inside) < 0.5f) {
    StopMoving();
    SetOffset(inside);
    OnStoppedMoving();
  } else {
    SetOffset(glm::mix(inside, free, pull));
    OnMomentumMove();
  }
}

void ScrollView::OnHide() {
  const bool was_moving = std::exchange(_dragging, false) || _coasting;
  StopMoving();
  if (!was_moving) return;
  // Stopped half-way, it must not stay beyond an end or between two cells.
  if (const auto centre = Centring()) {
    centre->Recenter();
  } else if (Content()) {
    Content()->position[Along()] = Clamped(Offset());
  }
}

}  // namespace engine
