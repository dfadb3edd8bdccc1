#pragma once

#include <utility>

#include "engine/scene/handle.h"

/// For callbacks handed to an outside service, which may answer after the screen that asked has gone.
namespace tollimo::CallbackGuard {

/// A callback with the same arguments that does nothing once `obj` is destroyed.
template <class Callback>
auto VerifyCallback(const engine::Tracked* obj, Callback callback) {
  return [owner = obj ? obj->GetLifetime() : engine::Lifetime(), callback = std::move(callback)](auto&&... arguments) {
    if (owner.Alive()) callback(std::forward<decltype(arguments)>(arguments)...);
  };
}

}  // namespace tollimo::CallbackGuard
