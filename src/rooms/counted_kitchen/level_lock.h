#pragma once

#include <string>

namespace engine {
class Object;
}

namespace tollimo {

/// Shows the lock, with the level that opens it in its label, for as long as the player is below the element's level.
/// Answers whether the element is unlocked.
bool ShowLevelLock(engine::Object& lock, const std::string& elementId);

}  // namespace tollimo
