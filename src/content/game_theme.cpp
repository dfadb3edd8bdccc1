/*
 * Picks themes from the catalogue: all but one, the first suitable id of a given list, or a random
 * one that the player lacks.
 */
#include "content/game_theme.h"

#include "profile/player_profile.h"

namespace tollimo {

Models<GameTheme> GameThemeManager::AllThemesExcept(std::string_view id) {
  return Util::FilterList(All(), [id](const auto& theme) { return theme->Id() != id; });
}

std::optional<std::string> GameThemeManager::GetUnPurchasedGameTheme(const std::vector<std::string>& themeIdList) {
  for (const std::string& id : themeIdList) {
    // The lookup passes over ids that the catalogue does not hold.
    if (id != PlayerProfile::CurrentThemeId() && GetGameTheme(id)) return id;
  }
  return std::nullopt;
}

std::shared_ptr<GameTheme> GameThemeManager::GetUnPurchasedGameTheme() {
  // Shuffling first is what makes the first match a random one.
  return Util::FirstOrDefault(Util::Shuffle(All()), std::not_fn(&GameTheme::IsPurchased));
}

}  // namespace tollimo
