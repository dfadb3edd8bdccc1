/*
 * Works out where objects lie in the world and on the screen, how opaque they are and which is
 * drawn first. Nothing is cached: each answer climbs the parents anew, so a change to a field
 * counts at once, and a deep object costs more to ask. Screen questions go through the camera that
 * CameraOf picks.
 */
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// The product is Y * X * Z, so a point turns about z first, then x, then y.
Matrix Rotation(Vec3 degrees) {
  Matrix turn(1);
  if (degrees.y != 0) turn = glm::rotate(turn, glm::radians(degrees.y), Vec3(0, 1, 0));
  if (degrees.x != 0) turn = glm::rotate(turn, glm::radians(degrees.x), Vec3(1, 0, 0));
  if (degrees.z != 0) turn = glm::rotate(turn, glm::radians(degrees.z), Vec3(0, 0, 1));
  return turn;
}

const Camera& CameraOf(const Object& object) { return object.IsInterface() ? Camera::Ui() : Camera::Main(); }

// The place among the siblings at each level, from the root down.
std::vector<long> TreePosition(const Object& object) {
  const Object* parent = object.Parent();
  // The leading 0 or 1 puts all that is outside the interface before all that is in it.
  if (!parent) return {object.IsInterface() ? 1 : 0};
  auto position = TreePosition(*parent);
  position.push_back(std::find(parent->Children().begin(), parent->Children().end(), &object) -
                     parent->Children().begin());
  return position;
}

}  // namespace

Object& Object::MoveTo(Vec2 at) {
  position = Vec3(at, position.z);
  return *this;
}

Object& Object::SetScale(float uniform) {
  scale = Vec3(uniform);
  return *this;
}

Matrix Object::LocalMatrix() const {
  Matrix local = Rotation(angles);
  // Scaling the columns scales before the turn, along the object's own axes. A scale of 2 with a
  // squash of (0.5, 1) gives 1, 2 and 2.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= scale[axis] * Vec3(squash, 1)[axis];
  local[3] = glm::vec4(position, 1);
  return local;
}

Matrix Object::WorldMatrix() const { return _parent ? _parent->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

Vec3 Object::WorldPosition() const { return _parent ? _parent->LocalToWorld(position) : position; }

void Object::SetWorldPosition(Vec3 world) { position = _parent ? _parent->WorldToLocal(world) : world; }

Vec3 Object::LocalToWorld(Vec3 local) const { return WorldMatrix() * glm::vec4(local, 1); }

Vec3 Object::WorldToLocal(Vec3 world) const {
  Vec3 local = _parent ? _parent->WorldToLocal(world) : world;
  // Undoes the parents, the position, the turn and then the scale, in that order. A pure
  // rotation's transpose is its inverse.
  local = glm::transpose(glm::mat3(Rotation(angles))) * (local - position);
  // A popup that is just springing open has no size yet, and everything in it lies at its origin.
  for (int axis = 0; axis < 3; ++axis) local[axis] = scale[axis] != 0 ? local[axis] / scale[axis] : 0;
  return local;
}

void Object::LookAt(Vec3 world) {
  const Vec3 way = (_parent ? _parent->WorldToLocal(world) : world) - position;
  // The x angle is negated because a positive turn about x tips +z downwards: a way of (0, 1, 0)
  // gives -90. Any roll about z is lost.
  angles = glm::degrees(Vec3(-std::atan2(way.y, std::hypot(way.x, way.z)), std::atan2(way.x, way.z), 0));
}

// The offset is turned but not scaled, so its length is in the parent's units.
void Object::Translate(Vec3 offset) { position += glm::mat3(Rotation(angles)) * offset; }

bool Object::IsInterface() const { return IsWithin(Scene::Interface()); }

Vec2 Object::ScreenPoint(Vec2 local) const { return CameraOf(*this).WorldToScreen(LocalToWorld(Vec3(local, 0))); }

Rect Object::ScreenRect(const Rect& local) const {
  // All four corners are needed, since a turned rectangle may have its extremes at any of them.
  Rect bounds{ScreenPoint(local.min), ScreenPoint(local.min)};
  for (Vec2 corner : {local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
    const Vec2 point = ScreenPoint(corner);
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

Vec2 Object::ScreenToLocal(Vec2 screen) const {
  const Camera& camera = CameraOf(*this);
  // The depth passed on is the distance along z from the camera to this object's origin.
  return WorldToLocal(camera.ScreenToWorld(Vec3(screen, WorldPosition().z - camera.position.z)));
}

Rect Object::ScreenClip() const {
  // A root starts from the whole screen, and each clip on the way down can only narrow it.
  const Rect outer = _parent ? _parent->ScreenClip() : Rect{Vec2(0), kScreenSize};
  return clip ? outer.Intersection(ScreenRect(*clip)) : outer;
}

// Half of a half leaves 0.25.
float Object::TotalAlpha() const { return _parent ? alpha * _parent->TotalAlpha() : alpha; }

int Object::TotalDepth() const { return _parent ? depth + _parent->TotalDepth() : depth; }

bool Object::IsDrawnBefore(const Object& other) const {
  const int own = TotalDepth(), others = other.TotalDepth();
  // The smaller total comes first. At a tie the paths compare level by level, and a parent
  // precedes its children because {0, 2} sorts before {0, 2, 0}.
  return own != others ? own < others : TreePosition(*this) < TreePosition(other);
}

}  // namespace engine
