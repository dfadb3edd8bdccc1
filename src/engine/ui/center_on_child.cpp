/*
 * Chooses a child and eases the scroll view's offset until that child is in the middle. CenterOn
 * starts the movement, on request or through Recenter, and OnFrame carries it on until it settles
 * or a drag stops it.
 */
#include "engine/ui/center_on_child.h"

#include <cmath>
#include <utility>

#include "engine/time/clock.h"

namespace engine {
namespace {

// The rate, per second, at which the remaining way shrinks.
constexpr float kSpring = 11;

}  // namespace

void CenterOnChild::CenterOn(Object& child) {
  _view->StopMoving();
  _moving = true;
  _recenter = false;
  _asked_in_frame = Clock::FrameCount();
  // The new child is stored before the event is raised, so a handler that asks for CenteredObject
  // gets it.
  if (std::exchange(_centered, child).Get() != &child) OnCenter(child);
}

void CenterOnChild::Recenter() {
  _recenter = false;
  const float heading = keep_window_filled ? _view->Clamped(_view->RestingOffset()) : _view->RestingOffset();
  // A child at 300 is centred by an offset of -300, so the sum is its distance from the middle.
  const auto distance = [&](const Object* child) { return std::abs(child->position[_view->Along()] + heading); };
  Object* nearest = nullptr;
  for (Object* child : object().Children()) {
    if (child->ActiveSelf() && (!nearest || distance(child) < distance(nearest))) nearest = child;
  }
  if (nearest) CenterOn(*nearest);
}

float CenterOnChild::OffsetFor(const Object& child) const {
  const float offset = -child.position[_view->Along()];
  return keep_window_filled ? _view->Clamped(offset) : offset;
}

void CenterOnChild::OnFrame() {
  if (_recenter) Recenter();
  if (_view->IsDragging() || !_centered) _moving = false;
  if (!_moving || Clock::FrameCount() == _asked_in_frame) return;

  const float goal = OffsetFor(*_centered);
  // The exponential makes the pace independent of the frame rate: two frames of 1/60 second shrink
  // the way as much as one of 1/30.
  const float left = (_view->Offset() - goal) * std::exp(-kSpring * Clock::RealDeltaTime());
  _moving = std::abs(left) > 0.5f;
  _view->SetOffset(_moving ? goal + left : goal);
  if (_moving) return;
  if (std::exchange(_after_drag, false)) _view->OnStoppedMoving();
  OnFinished();
}

}  // namespace engine
