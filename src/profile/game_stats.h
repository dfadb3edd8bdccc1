#pragma once

#include "engine/scene/handle.h"
#include "profile/player/player.h"

namespace tollimo {

/// Counts what the child does during one run, by listening to the broker: uses of every food, toy, song and place,
/// currency earned, things bought, and when the last rewarded video was watched. Nothing here is saved or sent.
class GameStats : public engine::Tracked {
 public:
  using Ids = std::vector<std::string>;

  explicit GameStats(std::string sessionId);
  GameStats(const GameStats&) = delete;

  const std::string& SessionId() const { return _sessionId; }
  /// The counters: its game data counts uses, its wallet what was earned, its unlocked content what was bought.
  const Player& Counters() const { return _player; }

  // Despite their names, these two are true while the interval is still running.
  bool HasTimePassed(int timeInterval) const;
  bool HasTimePassedSinceLastVideo(int timeInterval) const;

  /// Whether something was bought in this run, and every id of the list was.
  bool HasPurchased(const Ids& itemList) const;
  bool HasPurchasedAnyTheme(const Ids& themeList) const { return HasPurchased(themeList); }
  bool HasPurchasedAnyCostume(const Ids& costumeList) const { return HasPurchased(costumeList); }
  std::optional<std::string> GetUnPurchasedTheme(const Ids& themeList) const;
  std::optional<std::string> GetUnPurchasedCostume(const Ids& itemIdList) const;

  /// How often the item was used in this run; 0 for one that is not counted.
  int GetItemValue(const std::string& key) const;
  int GetTotalCount(const Ids& keys) const;
  /// The least used id, the last one among equals; empty for an empty list.
  std::string GetMinUsedKey(const Ids& keys) const;
  std::string GetLeastUsedItem(const Ids& keys) const { return GetMinUsedKey(keys); }

  // These count only what happened after the tutorial.
  bool HasEatenAtleast(int num) const { return _foodCount >= num; }
  bool HasCleanedAtleast(int num) const { return _cleanCount >= num; }
  bool HasDancedAtleast(int num) const { return _danceCount >= num; }

 private:
  void On(const char* path, std::function<void(const JsonObject& parameters)> handler);
  void SubscribeToUses();
  void SubscribeToLessonsAndPlaces();
  void SubscribeToEconomy();
  void Raise(const char* counter);

  std::string _sessionId;
  std::int64_t _startTimestamp;
  std::int64_t _lastVideoTimestamp;
  Player _player;
  int _foodCount = 0;
  int _cleanCount = 0;
  int _danceCount = 0;
};

}  // namespace tollimo
