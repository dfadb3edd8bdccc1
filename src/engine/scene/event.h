#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/handle.h"

namespace engine {

/// Names one subscription to an event.
enum class Connection : long { None = 0 };

/// The part of an Event that does not depend on its arguments.
class EventBase {
 public:
  EventBase() = default;
  EventBase(const EventBase&) = delete;
  EventBase& operator=(const EventBase&) = delete;

  void Remove(Connection connection);
  /// Removes every handler of that owner.
  void Remove(const Tracked* owner);
  /// Removes the latest subscription of that method.
  template <class T, class Method>
  void Remove(T* owner, Method method) {
    RemoveLast(owner, Key(method));
  }
  void Clear();
  bool Empty() const;

 protected:
  struct Slot {
    Connection connection;
    const Tracked* owner;
    Lifetime lifetime;
    std::string key;
    bool removed = false;
    bool Live() const { return !removed && (!owner || lifetime.Alive()); }
  };
  using Slots = std::vector<std::shared_ptr<Slot>>;

  template <class Method>
  static std::string Key(Method method) {
    return {reinterpret_cast<const char*>(&method), sizeof method};
  }
  Connection Attach(std::shared_ptr<Slot> slot, const Tracked* owner, std::string key);
  Slots Snapshot() const;

 private:
  void RemoveLast(const Tracked* owner, const std::string& key);
  void Sweep();
  Slots _slots;
};

/// A list of handlers, called at once and in the order added. Handlers may add, remove and raise again: one added
/// during a raise waits for the next, and one removed during it is skipped. A handler may ignore the arguments.
///
///   button.OnClick.Add(this, &Kitchen::LeftArrowTapped);
///   slider.OnChange.Add(this, [this](float value) { ... });
template <class... Args>
class Event : public EventBase {
 public:
  /// The handler is a callable or a method of the owner, and ends with the owner.
  template <class T, class Handler>
  Connection Add(T* owner, Handler handler) {
    if constexpr (!std::is_member_function_pointer_v<Handler>) {
      return Attach(MakeSlot(std::move(handler)), owner, {});
    } else if constexpr (std::is_invocable_v<Handler, T*, Args...>) {
      return Attach(MakeSlot([=](Args... args) { (owner->*handler)(args...); }), owner, Key(handler));
    } else {
      return Attach(MakeSlot([=](Args...) { (owner->*handler)(); }), owner, Key(handler));
    }
  }

  /// For a handler that refers to nothing that could go before the event does.
  template <class Handler>
  Connection Add(Handler handler) {
    return Attach(MakeSlot(std::move(handler)), nullptr, {});
  }

  /// Adds a method of the owner unless it is a handler already.
  template <class T, class Method>
  void AddOnce(T* owner, Method method) {
    for (const auto& slot : Snapshot()) {
      if (slot->Live() && slot->owner == owner && slot->key == Key(method)) return;
    }
    Add(owner, method);
  }

  /// Makes this the only handler.
  template <class T, class Handler>
  Connection Set(T* owner, Handler handler) {
    Clear();
    return Add(owner, std::move(handler));
  }

  void operator()(Args... args) const {
    for (const auto& slot : Snapshot()) {
      if (slot->Live()) static_cast<TypedSlot&>(*slot).call(args...);
    }
  }

 private:
  struct TypedSlot : Slot {
    std::function<void(Args...)> call;
  };

  static std::shared_ptr<Slot> NewSlot(std::function<void(Args...)> call) {
    return std::make_shared<TypedSlot>(TypedSlot{{}, std::move(call)});
  }
  template <class Handler>
  static std::shared_ptr<Slot> MakeSlot(Handler handler) {
    if constexpr (std::is_invocable_v<Handler&, Args...>) {
      return NewSlot(std::move(handler));
    } else {
      return NewSlot([handler = std::move(handler)](Args...) mutable { handler(); });
    }
  }
};

}  // namespace engine
