/*
 * Turns press events into a count of fingers, which decides both the look written to the sprite
 * and the goal of a damped spring that OnFrame runs. The look last chosen is kept in _applied, so
 * that a change of state writes only what differs.
 */
#include "engine/ui/button.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/time/clock.h"

namespace engine {
namespace {

// The squash is a spring, loose enough to wobble once when it is let go.
constexpr float kStiffness = 700, kDamping = 22, kLongestStep = 1.f / 120;

}  // namespace

Button::Button() : sprite(object().Get<Sprite>()) {
  OnPress.Add(this, [this](Object&, bool down) { Pressed(down); });
}

Event<const std::string&>& Button::OnSound() {
  static Event<const std::string&> event;
  return event;
}

void Button::Pressed(bool down) {
  // A release that comes after OnHide has cleared the count must not take it below zero, or the
  // next press would not register as pressed.
  _fingers = std::max(0, _fingers + (down ? 1 : -1));
  ApplyChangedLook();
  if (!down) return;
  // The squash comes at once, so that even the quickest tap is seen.
  _squash = 1;
  _squash_speed = 0;
  if (!sound.empty()) OnSound()(sound);
}

void Button::OnFrame() {
  if (_squash == 0 && _squash_speed == 0) return;
  const float goal = IsPressed() ? 1 : 0;
  // Short steps keep the stiff spring stable when a frame is slow, and the cap of one second
  // limits the work to about 120 steps.
  for (float left = std::min(Clock::RealDeltaTime(), 1.f); left > 0; left -= kLongestStep) {
    const float step = std::min(left, kLongestStep);
    _squash_speed += ((goal - _squash) * kStiffness - _squash_speed * kDamping) * step;
    _squash += _squash_speed * step;
  }
  // The spring nears zero without settling on it exactly. Snapping both values lets the early
  // return above skip the frames at rest.
  if (std::abs(_squash) < 0.01f && std::abs(_squash_speed) < 0.1f) _squash = _squash_speed = 0;
  object().squash = glm::mix(Vec2(1), pressed_scale, _squash);
}

void Button::OnHide() {
  // Cleared before the look is chosen, since a leftover count would show the pressed look.
  _fingers = 0;
  _squash = _squash_speed = 0;
  object().squash = Vec2(1);
  ApplyChangedLook();
}

void Button::SetEnabled(bool enabled) {
  Component::SetEnabled(enabled);
  ApplyChangedLook();
}

Button::Look Button::CurrentLook() const {
  const Look& state = !Enabled() ? disabled : IsPressed() ? pressed : normal;
  return {state.color ? state.color : normal.color, state.picture.empty() ? normal.picture : state.picture};
}

void Button::ApplyLook() { Write(_applied = CurrentLook()); }

// Writing only what the new state changes leaves a fade or a tint from elsewhere in place.
void Button::ApplyChangedLook() {
  Look change = CurrentLook();
  const Look before = std::exchange(_applied, change);
  if (change.color == before.color) change.color.reset();
  if (change.picture == before.picture) change.picture.clear();
  Write(change);
}

void Button::Write(const Look& look) {
  if (!sprite) return;
  if (look.color) sprite->SetColor(*look.color);
  if (!look.picture.empty()) sprite->SetPicture(look.picture);
}

void Button::SetNormalPicture(std::string picture) {
  normal.picture = std::move(picture);
  // Forgets the applied picture, so that the new one is written even when its name is the same.
  _applied.picture.clear();
  ApplyChangedLook();
}

void Button::SetNormalColor(Color color) {
  normal.color = color;
  ApplyLook();
}

void Button::SetAllColors(Color color) {
  hover.color = pressed.color = disabled.color = color;
  SetNormalColor(color);
}

}  // namespace engine
