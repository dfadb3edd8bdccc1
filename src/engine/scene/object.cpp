/*
 * Keeps the tree of objects and the components on them. A parent owns its children through plain
 * pointers and its components through unique_ptr. Changes to activity, parent or components end in
 * LifeCycle, which runs the steps that follow from them.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/scene/life_cycle.h"

namespace engine {
namespace {

// Handed from Object::Add to the component's constructor, so that every subclass need not pass it along.
Object* receiving_object = nullptr;
long components_made = 0;

// An object's components come before its children's, which also sets the order in which a
// refreshed branch is created and shown.
void Collect(const Object& object, std::vector<Component*>& components) {
  for (const auto& component : object.Components()) components.push_back(component.get());
  for (const Object* child : object.Children()) Collect(*child, components);
}

}  // namespace

// Taking the pointer clears it, so a component made without a preceding PrepareToAdd throws
// instead of joining the last object.
Component::Component() : _object(std::exchange(receiving_object, nullptr)), _serial(++components_made) {
  if (!_object) throw std::logic_error("a component can only be made by Object::Add");
}

Object::Object(std::string object_name, Object* parent) : name(std::move(object_name)), _parent(parent) {
  if (parent) parent->_children.push_back(this);
}

Object::~Object() {
  for (Object* child : _children) delete child;
}

void Object::PrepareToAdd() { receiving_object = this; }

Component& Object::Adopt(Component* component) {
  _components.emplace_back(component);
  component->_adopted = true;
  // On a destroyed object the component is still owned and freed, but its handles are empty and it
  // is never created.
  if (_destroyed) component->EndLifetime();
  LifeCycle::Refresh(*component);
  return *component;
}

Object& Object::AddChild(std::string child_name, Vec2 at) {
  Object& child = *new Object(std::move(child_name), this);
  // A child of a destroyed object is born destroyed, and is freed along with its parent.
  child._destroyed = _destroyed;
  if (_destroyed) child.EndLifetime();
  return child.MoveTo(at);
}

Handle<Object> Object::Child(int index) const {
  return index >= 0 && index < std::ssize(_children) ? _children[index] : nullptr;
}

Handle<Object> Object::Find(std::string_view wanted) const {
  for (Object* child : _children) {
    if (child->name == wanted) return child;
    // Depth first: a match beneath the first child wins over a second child of that name.
    if (auto found = child->Find(wanted)) return found;
  }
  return {};
}

void Object::Detach() {
  if (_parent) std::erase(_parent->_children, this);
  _parent = nullptr;
}

void Object::SetParent(Object& parent) {
  // IsWithin also holds for the object itself. A cycle would make walks up the parents, such as
  // Path, endless.
  if (_destroyed || parent._destroyed || parent.IsWithin(*this)) throw std::logic_error("cannot move " + Path());
  Detach();
  _parent = &parent;
  parent._children.push_back(this);
  LifeCycle::Refresh(*this);
}

void Object::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  std::erase(siblings, this);
  // The index counts without the object itself: in A, B, C, moving A to 1 gives B, A, C, and 10
  // puts it last.
  siblings.insert(siblings.begin() + std::clamp<long>(index, 0, std::ssize(siblings)), this);
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::string Object::Path() const { return _parent ? _parent->Path() + "/" + name : name; }

void Object::Destroy() { LifeCycle::Destroy(*this); }

void Object::DestroyChildren() {
  // Walks a copy, because each Destroy removes the child from `_children`.
  for (Object* child : std::vector(_children)) child->Destroy();
}

void Object::SetActive(bool active) {
  if (active == _active) return;
  _active = active;
  LifeCycle::Refresh(*this);
}

bool Object::ActiveInHierarchy() const { return _active && !_destroyed && (!_parent || _parent->ActiveInHierarchy()); }

std::vector<Component*> Object::ComponentsBelow() const {
  std::vector<Component*> components;
  Collect(*this, components);
  return components;
}

}  // namespace engine
