#pragma once

#include <functional>

#include "engine/scene/handle.h"
#include "framework/models/json.h"

namespace tollimo {

/// What the broker calls. A handler takes (path, parameters), only the parameters, or nothing. Two callbacks are equal
/// when they are the same method of the same owner, or the same plain function; an owner's lambdas all count as one.
class BrokerCallback {
 public:
  using Function = std::function<void(const std::string& path, const JsonObject& parameters)>;

  /// A method of the owner, or a lambda. It ends with the owner.
  template <std::derived_from<engine::Tracked> T, class Handler>
  BrokerCallback(T* owner, Handler handler) : _owner(owner), _lifetime(owner->GetLifetime()) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      _key = KeyOf(handler);
      _call = Adapt(std::bind_front(handler, owner));
    } else {
      _call = Adapt(std::move(handler));
    }
  }

  /// A plain function, or a lambda that refers to nothing that could go.
  template <class Handler>
  requires(!std::same_as<Handler, BrokerCallback>) BrokerCallback(Handler handler) {
    if constexpr (std::is_pointer_v<Handler>) {
      _key = KeyOf(handler);
    } else {
      _key = typeid(Handler).name();
    }
    _call = Adapt(std::move(handler));
  }

  /// A callback that is equal to every other with this identity.
  static BrokerCallback Identified(const void* identity, Function call) {
    BrokerCallback callback(std::move(call));
    callback._key = KeyOf(identity);
    return callback;
  }

  bool IsAlive() const { return !_owner || _lifetime.Alive(); }
  void operator()(const std::string& path, const JsonObject& parameters) const { _call(path, parameters); }
  bool operator==(const BrokerCallback& other) const { return _owner == other._owner && _key == other._key; }

 private:
  template <class Pointer>
  static std::string KeyOf(Pointer pointer) {
    return {reinterpret_cast<const char*>(&pointer), sizeof pointer};
  }

  template <class Handler>
  static Function Adapt(Handler handler) {
    return [handler = std::move(handler)](const std::string& path, const JsonObject& parameters) mutable {
      if constexpr (std::is_invocable_v<Handler&, const std::string&, const JsonObject&>) {
        handler(path, parameters);
      } else if constexpr (std::is_invocable_v<Handler&, const JsonObject&>) {
        handler(parameters);
      } else {
        handler();
      }
    };
  }

  const engine::Tracked* _owner = nullptr;
  engine::Lifetime _lifetime;
  std::string _key;
  Function _call;
};

}  // namespace tollimo
