#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tollimo {

class GameStats;

/// The play session of one run. It answers the thought bubble's question of what to suggest next: of the things in a
/// bubble category that the child can use and afford, the one used least since launch, with ties broken at random.
class SessionManager {
 public:
  /// Null until StartSession, which every query needs to have run.
  std::shared_ptr<GameStats> PlayerStats;

  void StartSession();

  /// True while at most `interval` seconds have passed since the session began.
  bool HasTimePassed(int interval) const;
  /// True while at most `interval` seconds have passed since the last rewarded video, or since the session began.
  bool HasTimePassedSinceLastVideo(int interval) const;

  // Each of these gives an id from the bubble category of that type, or the empty text if nothing fits.
  std::string GetLeastUsedItemForCoins(const std::string& type, int coins) const;
  std::string GetLeastUsedItemForEnergy(const std::string& type, int energy) const;
  std::string GetLeastTravelledLocation(const std::string& type, int coins) const;
  /// The TNT and the whistle bomb are never suggested, whatever their flags say.
  std::string GetLeastUsedToy(int energy, const std::string& themeId, bool showTNT, bool showWhistleBomb,
                              bool showPunchBox) const;

  /// The first id of the list that the child may be offered.
  std::optional<std::string> GetUnPurchasedTheme(const std::vector<std::string>& themeList) const;
  std::optional<std::string> GetUnPurchasedOutfit(const std::vector<std::string>& itemList) const;

  // These count only what happened after the tutorial.
  bool HasDancedAtleast(int num) const;
  bool HasEatenAtleast(int num) const;
  bool HasCleanedAtleast(int num) const;
};

}  // namespace tollimo
