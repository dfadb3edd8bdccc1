#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/handle.h"

/// How the device's native code calls into the game: a text, addressed by the names of a receiver and an operation.
namespace platform::NativeMessages {

using Text = std::optional<std::string>;
using Handler = std::function<void(const Text& text)>;

/// Replaces the handler of that address. With an owner, the handler ends when the owner does.
void Register(const std::string& receiver, const std::string& operation, Handler handler,
              const engine::Tracked* owner = nullptr);
/// Delivered on the next frame. A message that nobody handles is dropped. Main thread only.
void Send(const std::string& receiver, const std::string& operation, Text text);

}  // namespace platform::NativeMessages
