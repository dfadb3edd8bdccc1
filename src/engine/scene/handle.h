#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

namespace engine {

/// Tells whether a Tracked object still exists.
class Lifetime {
 public:
  Lifetime() = default;
  bool Alive() const { return _alive && *_alive; }

 private:
  friend class Tracked;
  explicit Lifetime(std::shared_ptr<const bool> alive) : _alive(std::move(alive)) {}
  std::shared_ptr<const bool> _alive;
};

/// The base of anything that handles point at, or that owns subscriptions: they all end when it does.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  Lifetime GetLifetime() const { return Lifetime(_alive); }

 protected:
  ~Tracked() { EndLifetime(); }
  void EndLifetime() { *_alive = false; }

 private:
  std::shared_ptr<bool> _alive;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointer_type);

/// A weak reference to an object or a component. It reads as empty once its target is destroyed, and using an empty
/// one throws, which the frame loop logs. A member of this type needs only a forward declaration of T.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Handle(U& target) : _target(&target), _lifetime(target.GetLifetime()) {}
  template <std::derived_from<T> U>
  Handle(U* target) : _target(target), _lifetime(target ? target->GetLifetime() : Lifetime()) {}
  template <class U>
  requires(!std::same_as<T, U> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return _lifetime.Alive() ? _target : nullptr; }
  T* operator->() const {
    if (!_lifetime.Alive()) ThrowEmptyHandle(typeid(T*));
    return _target;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return _lifetime.Alive(); }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }

 private:
  T* _target = nullptr;
  Lifetime _lifetime;
};

}  // namespace engine
