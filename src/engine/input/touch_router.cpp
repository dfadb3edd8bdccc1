/*
 * Follows each finger from Press through Move to Lift and tells the listeners on the objects it
 * meets. Press remembers the object hit, and that object gets the drag, release and click events
 * wherever the finger goes. Once the finger has gone far enough, the drag is also offered to
 * catchers up the parents until one takes it, which rules out the click. A finger must be pressed
 * before it is moved or lifted, since both look up its record.
 */
#include "engine/input/touch_router.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/resources/log.h"

namespace engine {
namespace {

// Small fingers wobble: a tap may wander this far before it is a drag.
constexpr float kDragThreshold = 16;

// Gathers handles to the listeners before it calls one, so that handlers can change the component
// list. Each handle is tested again just before its call, and the path is copied while the object
// surely exists.
template <class Raise>
void Tell(const Handle<Object>& target, Raise raise) {
  if (!target) return;
  // A handler may add components, or destroy the object.
  std::vector<Handle<TouchListener>> listeners;
  for (const auto& component : target->Components()) {
    if (auto* listener = dynamic_cast<TouchListener*>(component.get())) listeners.emplace_back(listener);
  }
  const std::string who = target->Path();
  for (const auto& listener : listeners) {
    if (listener && listener->IsLive()) Guard(who, [&] { raise(*listener, *target); });
  }
}

void TellDragOut(const Handle<Object>& target) {
  Tell(target, [](TouchListener& listener, Object& object) { listener.OnDragOut(object); });
}

}  // namespace

Handle<Object> TouchRouter::HitAt(Vec2 screen) const {
  if (!(enabled || modal) || !Rect{Vec2(0), kScreenSize}.Contains(screen)) return {};
  // Interface objects are seen by another camera than the room, so one screen point needs two
  // rays.
  const Ray interface_ray = Camera::Ui().ScreenRay(screen), room_ray = Camera::Main().ScreenRay(screen);
  Object* top = nullptr;
  for (const Collider* collider : Collider::Live()) {
    Object& object = collider->object();
    if (collider->is_trigger || !collider->Intersect(object.IsInterface() ? interface_ray : room_ray)) continue;
    // A candidate wins only if the current top is drawn before it.
    if (object.ScreenClip().Contains(screen) && (!top || top->IsDrawnBefore(object))) top = &object;
  }
  return top;
}

void TouchRouter::Press(int finger, Vec2 screen) {
  last_hit = last_pressed = HitAt(screen);
  // Recorded even when nothing was hit, because Move and Lift need the entry.
  _fingers[finger] = {screen, screen, last_hit, last_hit, {}};
  Tell(last_pressed, [](TouchListener& listener, Object& object) { listener.OnPress(object, true); });
}

void TouchRouter::Move(int id, Vec2 screen) {
  Finger& finger = _fingers.at(id);
  if (screen == finger.position) return;
  Vec2 delta = screen - finger.position;
  finger.position = screen;

  if (!finger.dragging && glm::distance(screen, finger.start) > kDragThreshold) {
    finger.dragging = true;
    // The first step covers the whole way since the press, so nothing is lost to the threshold:
    // moves to 10 and then 20 give one drag of 20.
    delta = screen - finger.start;
    Tell(finger.pressed, [](TouchListener& listener, Object& object) { listener.OnDragStart(object); });
  }
  if (finger.dragging) {
    // Asked again on each further move until a catcher accepts. A drag that nobody catches can
    // still end in a click.
    if (finger.may_click) OfferDrag(finger);
    if (finger.catcher) Guard("A drag", [&] { finger.catcher->DragBy(delta); });
    Tell(finger.pressed, [delta](TouchListener& listener, Object& object) { listener.OnDrag(object, delta); });
  }

  const Handle<Object> over = HitAt(screen);
  if (over == finger.over) return;
  TellDragOut(std::exchange(finger.over, over));
  Tell(over, [](TouchListener& listener, Object& object) { listener.OnDragOver(object); });
}

void TouchRouter::OfferDrag(Finger& finger) {
  for (Handle<Object> object = finger.pressed; object; object = object->Parent()) {
    const auto catcher = object->Get<DragCatcher>();
    if (!catcher || !catcher->IsLive()) continue;
    bool caught = false;
    Guard("A drag", [&] { caught = catcher->CatchDrag(finger.position - finger.start); });
    if (caught) {
      finger.catcher = catcher;
      finger.may_click = false;
    }
    // The catcher may have destroyed the object, and then there is no parent to go on to.
    if (caught || !object) return;
  }
}

void TouchRouter::Lift(int id, Vec2 screen) {
  // The way to the point of release counts as a move, and may itself start the drag.
  Move(id, screen);
  // Taken out before the handlers below run, which work on this copy.
  const Finger finger = _fingers.extract(id).mapped();
  last_hit = HitAt(screen);
  // A pressed button squashes, and a floating one drifts, from under a finger that has not moved.
  const bool slipped_away =
      !finger.dragging && enabled && finger.pressed && (!last_hit || last_hit->IsDrawnBefore(*finger.pressed));
  // Decided before any handler runs, as they may move or destroy things. Something drawn above the
  // pressed object by now prevents the click.
  const bool clicks = finger.may_click && (last_hit == finger.pressed || slipped_away);

  if (finger.over != finger.pressed) TellDragOut(finger.over);
  if (finger.dragging) {
    Tell(finger.pressed, [](TouchListener& listener, Object& object) { listener.OnDragEnd(object); });
  }
  if (finger.catcher) Guard("A drag", [&] { finger.catcher->ReleaseDrag(); });
  Tell(finger.pressed, [](TouchListener& listener, Object& object) { listener.OnPress(object, false); });
  // Comes last, so a listener hears of the release before the click.
  if (clicks) Tell(finger.pressed, [](TouchListener& listener, Object& object) { listener.OnClick(object); });
}

}  // namespace engine
