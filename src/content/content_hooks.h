#pragma once

#include <functional>
#include <string>

#include "engine/scene/handle.h"

namespace tollimo {

class WardRobeOutfit;

/// What purchases need from the layers above the catalogues. The application fills these at start-up; until then they
/// act as if there were no backend and no scene.
struct ContentHooks {
  /// Tells the backend of an "ingame" purchase, without product id or receipt.
  static inline std::function<void(const std::string& elementId, const std::string& currency, int cost)>
      ReportPurchase = [](const std::string&, const std::string&, int) {};

  /// The look that the asset registry holds under "Outfit_" and this suffix.
  static inline std::function<engine::Handle<WardRobeOutfit>(const std::string& suffix)> GetOutfitForSuffix =
      [](const std::string&) { return engine::Handle<WardRobeOutfit>(); };
  /// Dresses Tollimo without the outfit's show-off pose. The look may be empty.
  static inline std::function<void(engine::Handle<WardRobeOutfit> look)> SetOutfit = [](const auto&) {};
  /// Applies the profile's current theme to the rooms and buttons.
  static inline std::function<void()> LoadNewTheme = [] {};
};

}  // namespace tollimo
