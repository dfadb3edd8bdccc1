/*
 * Finds objects by name or path, and works out where a finger would really hit them. Names are
 * matched against the active objects, and a point counts only if the engine's own hit test there
 * returns the collider's object. Tapping, CanTap and Touchables all rest on that one test, so they
 * agree on what can be touched.
 */
#include "pilot/lookup.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "pilot/pilot.h"

namespace pilot {
namespace {

using engine::Collider;
using engine::Handle;
using engine::Object;
using engine::Rect;
using engine::Vec2;

// The whole path is compared first, so a name that itself contains a slash still matches.
// Otherwise it is split at the last slash: for "A/B/C" the object must answer to "C" and some
// ancestor to "A/B", which in turn needs a "B" below an "A". Levels in between may be left out.
bool AnswersTo(const Object& object, std::string_view path) {
  if (object.name == path || object.alias == path) return true;
  const auto slash = path.rfind('/');
  if (slash == path.npos || !AnswersTo(object, path.substr(slash + 1))) return false;
  for (const Object* above = object.Parent(); above; above = above->Parent()) {
    if (AnswersTo(*above, path.substr(0, slash))) return true;
  }
  return false;
}

/// Topmost first.
std::vector<Object*> FindAll(const std::string& name) {
  std::vector<Object*> found;
  engine::Scene::ForEachActive([&](Object& object) {
    if (AnswersTo(object, name)) found.push_back(&object);
  });
  // The comparison is turned round, so what is drawn last comes first; Find relies on this when it
  // takes the front.
  std::sort(found.begin(), found.end(), [](const Object* a, const Object* b) { return b->IsDrawnBefore(*a); });
  return found;
}

Rect AreaOnScreen(const Collider& collider) {
  const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider);
  const auto* ball = dynamic_cast<const engine::SphereCollider*>(&collider);
  // A ball is taken as a square that fits inside its circle: with radius 50 the side is 70, and
  // the corners lie about 49.5 from the centre. A collider of any other shape gets no size.
  const Vec2 size = box ? Vec2(box->size) : Vec2(ball ? 1.4f * ball->radius : 0);
  return collider.object().ScreenRect(Rect::Around(collider.centre, size)).Intersection(collider.object().ScreenClip());
}

/// Tries the middle first and then all over, since a part of it may be covered.
std::optional<Vec2> UncoveredPoint(const Collider& collider) {
  const Rect area = AreaOnScreen(collider);
  if (!collider.IsLive() || collider.is_trigger || area.Empty()) return std::nullopt;
  // Up to 25 points, as fractions of the visible area, inset so that none lies on its rim. The
  // first that hits is returned, so an uncovered object is tapped in its middle.
  for (float y : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
    for (float x : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
      const Vec2 point = area.min + area.Size() * Vec2(x, y);
      if (engine::Input::HitAt(point).Get() == &collider.object()) return point;
    }
  }
  return std::nullopt;
}

// Goes on to the next object of that name when the topmost has no free point, so a tap may land on
// one further down.
std::optional<Vec2> UncoveredPoint(const std::string& name) {
  for (const Object* object : FindAll(name)) {
    auto colliders = object->GetAllInChildren<Collider>();
    // The picture on a button stands for the button.
    if (colliders.empty() && object->Parent()) colliders.push_back(object->Parent()->Get<Collider>());
    for (const auto& collider : colliders) {
      // The parent may have no collider, hence the check for an empty handle.
      if (const auto point = collider ? UncoveredPoint(*collider) : std::nullopt) return point;
    }
  }
  return std::nullopt;
}

// Skips widgets that are not live, and searches the topmost object first. Throws when none is
// left, so callers never get an empty reference.
template <class T>
T& FirstShown(const std::string& name, const char* what) {
  for (const Object* object : FindAll(name)) {
    for (const Handle<T>& widget : object->GetAllInChildren<T>()) {
      if (widget->IsLive()) return *widget;
    }
  }
  throw std::runtime_error("\"" + name + "\" shows no " + what);
}

}  // namespace

// Only when no point is free does it look for the reason. The causes are tried in order: no active
// object of that name, not visible, something else at its screen point, and lastly no collider
// that takes a touch.
Vec2 PointToTap(const std::string& name) {
  if (const auto point = UncoveredPoint(name)) return *point;
  const auto object = Find(name);
  if (!object) throw std::runtime_error("\"" + name + "\" is hidden or does not exist");
  const auto cover = engine::Input::HitAt(object->ScreenPoint());
  const std::string why = !Visible(name) ? "off screen" : cover ? "covered by " + cover->Path() : "not touchable";
  throw std::runtime_error(object->Path() + " is " + why);
}

Handle<Object> Find(const std::string& name) {
  const auto found = FindAll(name);
  return found.empty() ? nullptr : found.front();
}

// One such object among several of the same name is enough. Its screen point alone decides whether
// it is on screen, not its whole area.
bool Visible(const std::string& name) {
  const auto found = FindAll(name);
  return std::any_of(found.begin(), found.end(), [](const Object* object) {
    return object->TotalAlpha() > 0.01f && object->ScreenClip().Contains(object->ScreenPoint());
  });
}

bool CanTap(const std::string& name) { return UncoveredPoint(name).has_value(); }

std::string Text(const std::string& name) { return FirstShown<engine::Label>(name, "text").Text(); }

std::string Picture(const std::string& name) { return FirstShown<engine::Sprite>(name, "picture").Picture(); }

std::vector<Touchable> Touchables() {
  std::vector<Touchable> touchables;
  // Walks a copy of the list, so changes to the live one do not disturb the loop. An object with
  // two free colliders is listed twice, each time with its own point.
  for (const Collider* collider : std::vector(Collider::Live())) {
    if (const auto point = UncoveredPoint(*collider)) touchables.push_back({collider->object(), *point});
  }
  return touchables;
}

}  // namespace pilot
