/*
 * Maps total experience to a level by searching the table, which is sorted by level number so that
 * its back entry is the last level. That entry's upper bound decides whether experience still lies
 * within the table, and the level-up and progress calculations test this before they dereference a
 * level.
 */
#include "content/rules/player_levels.h"

namespace tollimo {

namespace {

const Models<GameElement>& ElementsOnce(std::optional<Models<GameElement>>& kept, const std::vector<std::string>& ids) {
  if (!kept) kept = Util::Select(ids, &GameElementManager::GetGameElementById);
  return *kept;
}

bool IsWithinTable(int xp) {
  const auto last = PlayerLevelManager::LastPlayerLevel();
  return last && xp <= last->MaximumXP();
}

std::shared_ptr<PlayerLevelInfo> LevelOrLast(int xp) {
  const auto level = PlayerLevelManager::GetPlayerLevelInfoByXP(xp);
  return level ? level : PlayerLevelManager::LastPlayerLevel();
}

template <class Predicate>
int FirstLevelNumber(Predicate matches) {
  const auto level = PlayerLevelManager::Instance().FindItem(matches);
  return level ? level->Level() : 0;
}

}  // namespace

const Models<GameElement>& PlayerLevelInfo::UnlockedCharGameElements() const {
  return ElementsOnce(_charElements, UnlockChars());
}

const Models<GameElement>& PlayerLevelInfo::UnlockedItemGameElements() const {
  return ElementsOnce(_itemElements, UnlockItems());
}

std::shared_ptr<PlayerLevelInfo> PlayerLevelManager::LastPlayerLevel() {
  const auto levels = All();
  return levels.empty() ? nullptr : levels.back();
}

int PlayerLevelManager::LastLevelNumber() {
  const auto last = LastPlayerLevel();
  return last ? std::max(last->Level(), 0) : 0;
}

std::shared_ptr<PlayerLevelInfo> PlayerLevelManager::GetPlayerLevelInfoByXP(int xp) {
  return Instance().FindItem([xp](const auto& level) { return level->MinimumXP() <= xp && xp <= level->MaximumXP(); });
}

bool PlayerLevelManager::HasLeveledUp(int oldXP, int newXP) {
  // The first test also rules out an empty table, so neither LevelOrLast() call gives null. With
  // level 1 at 0 to 99 and level 2, the last, at 100 to 249, going from 90 to 120 is a level-up,
  // but nothing is from 250 on.
  return IsWithinTable(oldXP) && LevelOrLast(newXP)->Level() > LevelOrLast(oldXP)->Level();
}

float PlayerLevelManager::GetLevelCompletionPercentage(int xp) {
  if (!IsWithinTable(xp)) return 1;
  const auto level = LevelOrLast(xp);
  // 64 bits keep the subtractions from overflowing. In a range of 100 to 199, 150 gives 50 / 99,
  // about 0.51.
  const std::int64_t from = level->MinimumXP();
  const std::int64_t span = level->MaximumXP() - from;
  return span > 0 ? static_cast<float>(xp - from) / static_cast<float>(span) : 1;
}

int PlayerLevelManager::GetUnlockLevelForGameElementId(std::string_view id) {
  return FirstLevelNumber([id](const auto& level) {
    return Util::Contains(level->UnlockItems(), id) || Util::Contains(level->UnlockChars(), id);
  });
}

int PlayerLevelManager::GetUnlockCharForGameElementId(std::string_view id) {
  return FirstLevelNumber([id](const auto& level) { return Util::Contains(level->UnlockChars(), id); });
}

}  // namespace tollimo
