/*
 * Answers suggestion queries by filtering one bubble category and letting GameStats choose among
 * what is left. Each query brings its own test of price, energy or place, and LeastUsed does the
 * shared work of lookup, filter, shuffle and pick. The other queries go straight to PlayerStats.
 */
#include "profile/session_manager.h"

#include "content/daily_item.h"
#include "content/game_element.h"
#include "content/rules/bubble_config.h"
#include "content/travel_location.h"
#include "engine/time/random.h"
#include "framework/util/collections.h"
#include "profile/game_stats.h"
#include "profile/profile_hooks.h"

namespace tollimo {
namespace {

/// The least used of those ids in the bubble category that the catalogue knows and that `fits` accepts.
std::string LeastUsed(const GameStats& stats, const std::string& type,
                      const std::function<bool(const std::string&)>& fits) {
  const auto category = BubbleConfigManager::GetCategoryByType(type);
  if (!category) return "";
  const auto candidates = Util::FilterList(category->Items(), [&fits](const std::string& id) {
    // The catalogue is asked first, so `fits` never sees an id without a game element.
    return GameElementManager::GetGameElementById(id) && fits(id);
  });
  // The shuffle has to come before the pick, or the category's fixed order would decide between
  // equally used ids.
  return stats.GetLeastUsedItem(Util::Shuffle(candidates));
}

/// An item that needs exactly the energy left is not suggested.
bool IsWithinEnergy(const std::string& id, int energy) {
  const auto item = DailyItemManager::GetDailyItem(id);
  // Only the size of the energy counts, not its sign: with 20 left, -19 and 19 pass while 20
  // fails. It is widened first because the absolute value of the lowest int does not fit in an
  // int.
  return item && std::abs(std::int64_t{item->Energy()}) < energy && item->IsUnlocked();
}

}  // namespace

// Replaces the stats object instead of resetting it, so another holder of the shared pointer keeps
// the old session's one.
void SessionManager::StartSession() { PlayerStats = std::make_shared<GameStats>(engine::Random::Guid()); }

bool SessionManager::HasTimePassed(int interval) const { return PlayerStats->HasTimePassed(interval); }

bool SessionManager::HasTimePassedSinceLastVideo(int interval) const {
  return PlayerStats->HasTimePassedSinceLastVideo(interval);
}

std::string SessionManager::GetLeastUsedItemForCoins(const std::string& type, int coins) const {
  return LeastUsed(*PlayerStats, type, [coins](const std::string& id) {
    const auto item = DailyItemManager::GetDailyItem(id);
    // A price equal to the coins still fits, unlike the strict energy test above.
    return item && item->CurrencyValue() <= coins && item->IsUnlocked();
  });
}

std::string SessionManager::GetLeastUsedItemForEnergy(const std::string& type, int energy) const {
  return LeastUsed(*PlayerStats, type, [energy](const std::string& id) { return IsWithinEnergy(id, energy); });
}

std::string SessionManager::GetLeastTravelledLocation(const std::string& type, int coins) const {
  const std::optional<std::string> shown = ProfileHooks::ShownTravelLocation();
  return LeastUsed(*PlayerStats, type, [&](const std::string& id) {
    const auto location = TravelLocationManager::GetTravelLocation(id);
    // An empty `shown` differs from every id, so outside the travel room no location is left out.
    return location && location->CurrencyValue() <= coins && shown != id;
  });
}

std::string SessionManager::GetLeastUsedToy(int energy, const std::string& themeId, bool /*showTNT*/,
                                            bool /*showWhistleBomb*/, bool showPunchBox) const {
  // The Holi theme puts the water gun and the balloon where the football and the bat otherwise lie.
  namespace Toy = DailyItemTypes;
  const bool isHoli = themeId == GameThemeType::HoliTheme;
  // Outside Holi, with the punch box not shown, the list ends up as TNT, WhistleBomb, Balloon,
  // Pickari and PunchBox.
  std::vector<std::string> absent{Toy::TNT, Toy::WhistleBomb, isHoli ? Toy::Football : Toy::Balloon,
                                  isHoli ? Toy::Cricket : Toy::Pickari};
  if (!showPunchBox) absent.push_back(Toy::PunchBox);
  return LeastUsed(*PlayerStats, CategoryTypes::Toy,
                   [&](const std::string& id) { return !Util::Contains(absent, id) && IsWithinEnergy(id, energy); });
}

std::optional<std::string> SessionManager::GetUnPurchasedTheme(const std::vector<std::string>& themeList) const {
  return PlayerStats->GetUnPurchasedTheme(themeList);
}

std::optional<std::string> SessionManager::GetUnPurchasedOutfit(const std::vector<std::string>& itemList) const {
  return PlayerStats->GetUnPurchasedCostume(itemList);
}

bool SessionManager::HasDancedAtleast(int num) const { return PlayerStats->HasDancedAtleast(num); }
bool SessionManager::HasEatenAtleast(int num) const { return PlayerStats->HasEatenAtleast(num); }
bool SessionManager::HasCleanedAtleast(int num) const { return PlayerStats->HasCleanedAtleast(num); }

}  // namespace tollimo
