/*
 * Builds a hidden object that swings between two points, and later moves that swing to a given
 * place.
 */
#include "shell/tutorial/pointer.h"

namespace tollimo {

engine::Object& BuildPointer(engine::Object& parent, const std::string& name) {
  engine::Object& pointer = parent.AddChild(name);
  pointer.Hide();
  auto& bob = pointer.Add<engine::TweenPosition>(engine::Vec3(0), engine::Vec3(0), 0.4f, engine::Ease::InOut);
  bob.style = engine::Tweener::Style::PingPong;
  bob.PlayForward();
  return pointer;
}

void PlacePointer(engine::ValueTweener<engine::Vec3>& bob, engine::Vec3 position, bool displaceX, bool displaceY,
                  float angle) {
  engine::Object& pointer = bob.object();
  pointer.angles = {0, 0, angle};
  pointer.SetWorldPosition(position);
  // The start is read back after SetWorldPosition, because the tween works in the parent's space.
  // From a local (50, 80) with displaceY alone, it swings to (50, 100).
  bob.from = pointer.position;
  bob.to = {bob.from.x + (displaceX ? 10 : 0), bob.from.y + (displaceY ? 20 : 0), 0};
}

}  // namespace tollimo
