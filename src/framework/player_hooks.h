#pragma once

#include <functional>
#include <string>

namespace tollimo {

/// What the framework needs to know of the player. The profile lies in a higher layer, so it is plugged in at launch.
struct PlayerHooks {
  static inline std::function<bool()> IsLanguageEnglish = [] { return true; };
  static inline std::function<std::string()> Username = [] { return std::string(); };
};

}  // namespace tollimo
