#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace engine {

/// A node of the scene: a name, a place relative to its parent, children, and components that give it looks and
/// behaviour. The scene owns it; keep a Handle to it.
class Object final : public Tracked {
 public:
  std::string name;
  /// A second name that it answers to, such as the id of the item that it shows.
  std::string alias;
  std::string tag;

  Vec3 position{0};
  Vec3 scale{1};
  /// Multiplies into the scale. It is for passing flourishes such as a press, which then disturb no tween of the scale.
  Vec2 squash{1};
  /// Degrees about z (anticlockwise on screen), then x, then y.
  Vec3 angles{0};
  /// Multiplies into everything that it and its children draw.
  float alpha = 1;
  /// Added to its parent's. Deeper is drawn first; at equal depth a parent, then its children in order.
  int depth = 0;
  /// It and its children are drawn and touched only inside this rectangle of its own space.
  std::optional<Rect> clip;
  /// For a child of one of the scene's roots: it survives the loading of another scene.
  bool persistent = false;

  ~Object();

  /// A new, active, last child.
  Object& AddChild(std::string child_name, Vec2 at = Vec2(0));
  Object* Parent() const { return _parent; }
  const std::vector<Object*>& Children() const { return _children; }
  /// Empty past the end.
  Handle<Object> Child(int index) const;
  /// The first object of that name below this one, active or not.
  Handle<Object> Find(std::string_view wanted) const;
  /// Keeps its local position, scale and angles, and becomes the last child.
  void SetParent(Object& parent);
  void SetSiblingIndex(int index);
  bool IsWithin(const Object& ancestor) const;
  /// "Interface/Kitchen/LeftArrow".
  std::string Path() const;

  /// Hides and destroys it and its children now, and empties their handles. The memory lasts until the frame's end.
  void Destroy();
  void DestroyChildren();

  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  void SetActive(bool active);
  bool ActiveSelf() const { return _active; }
  bool ActiveInHierarchy() const;

  /// On an active object, outside Scene::Build, the component is created and shown before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    PrepareToAdd();
    return static_cast<T&>(Adopt(new T(std::forward<Args>(args)...)));
  }
  template <class T>
  Handle<T> Get() const {
    for (const auto& component : _components) {
      if (auto* wanted = dynamic_cast<T*>(component.get())) return wanted;
    }
    return {};
  }
  /// On this object or the nearest above it.
  template <class T>
  Handle<T> GetInParent() const {
    auto own = Get<T>();
    return own || !_parent ? own : _parent->GetInParent<T>();
  }
  /// On this object and all below it, active or not.
  template <class T>
  std::vector<Handle<T>> GetAllInChildren() const {
    std::vector<Handle<T>> found;
    for (Component* component : ComponentsBelow()) {
      if (auto* wanted = dynamic_cast<T*>(component)) found.emplace_back(wanted);
    }
    return found;
  }
  template <class T>
  Handle<T> GetInChildren() const {
    auto all = GetAllInChildren<T>();
    return all.empty() ? Handle<T>() : all.front();
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  /// Sets x and y, and keeps z.
  Object& MoveTo(Vec2 at);
  Object& SetScale(float uniform);
  Matrix LocalMatrix() const;
  Matrix WorldMatrix() const;
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 world);
  Vec3 LocalToWorld(Vec3 local) const;
  Vec3 WorldToLocal(Vec3 world) const;
  /// Turns its own +z towards a point of the world.
  void LookAt(Vec3 world);
  /// Moves it along its own axes.
  void Translate(Vec3 offset);

  /// Whether the interface's camera sees it rather than the room's.
  bool IsInterface() const;
  /// Where a point of its own space appears, in screen points.
  Vec2 ScreenPoint(Vec2 local = Vec2(0)) const;
  Rect ScreenRect(const Rect& local) const;
  /// The point of its own plane z = 0 that appears at a screen point.
  Vec2 ScreenToLocal(Vec2 screen) const;
  /// The part of the screen that its own and its parents' clips leave it.
  Rect ScreenClip() const;
  float TotalAlpha() const;
  int TotalDepth() const;
  bool IsDrawnBefore(const Object& other) const;

 private:
  friend class LifeCycle;
  friend class Scene;

  Object(std::string object_name, Object* parent);
  void PrepareToAdd();
  Component& Adopt(Component* component);
  std::vector<Component*> ComponentsBelow() const;
  void Detach();

  Object* _parent;
  std::vector<Object*> _children;
  std::vector<std::unique_ptr<Component>> _components;
  bool _active = true, _destroyed = false;
};

}  // namespace engine
