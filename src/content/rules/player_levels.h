#pragma once

#include "content/game_element.h"

namespace tollimo {

namespace PlayerLevelJSONFields {
inline constexpr char JSONFileName[] = "jsons/levels";
inline constexpr char PlayerLevels[] = "levels";
inline constexpr char LevelNo[] = "lv";
inline constexpr char XPFrom[] = "xf";
inline constexpr char XPTo[] = "xt";
inline constexpr char UnlockChar[] = "uc";
inline constexpr char Coins[] = "coins";
inline constexpr char UnlockItem[] = "ui";
inline constexpr char EnergyMax[] = "en";
}  // namespace PlayerLevelJSONFields

/// A level: its range of total experience, both ends included, and what reaching it brings.
class PlayerLevelInfo : public ContentModel {
 public:
  using ContentModel::ContentModel;

  int Level() const { return GetInt(PlayerLevelJSONFields::LevelNo); }
  int MinimumXP() const { return GetInt(PlayerLevelJSONFields::XPFrom); }
  int MaximumXP() const { return GetInt(PlayerLevelJSONFields::XPTo); }
  int Coins() const { return GetInt(PlayerLevelJSONFields::Coins); }
  int MaximumEnergy() const { return GetInt(PlayerLevelJSONFields::EnergyMax); }

  /// The ids of the outfits and of the items that it unlocks.
  std::vector<std::string> UnlockChars() const { return GetStringList(PlayerLevelJSONFields::UnlockChar); }
  std::vector<std::string> UnlockedCharacters() const { return UnlockChars(); }
  std::vector<std::string> UnlockItems() const { return GetStringList(PlayerLevelJSONFields::UnlockItem); }
  /// Their elements, looked up once. An id that the catalogue lacks gives a null entry.
  const Models<GameElement>& UnlockedCharGameElements() const;
  const Models<GameElement>& UnlockedItemGameElements() const;

 private:
  mutable std::optional<Models<GameElement>> _charElements;
  mutable std::optional<Models<GameElement>> _itemElements;
};

/// Turns total experience into a level. Experience that no range holds counts as the last level.
class PlayerLevelManager : public Catalogue<PlayerLevelManager, PlayerLevelInfo, PlayerLevelJSONFields::JSONFileName,
                                            PlayerLevelJSONFields::PlayerLevels> {
 public:
  static Models<PlayerLevelInfo> Levels() { return All(); }
  /// Null, and 0, for an empty table.
  static std::shared_ptr<PlayerLevelInfo> LastPlayerLevel();
  static int LastLevelNumber();
  /// Null when no range holds it.
  static std::shared_ptr<PlayerLevelInfo> GetPlayerLevelInfoByXP(int xp);
  static std::shared_ptr<PlayerLevelInfo> GetPlayerLevelInfoByLevel(int level) {
    return Find(&PlayerLevelInfo::Level, level);
  }

  /// A gain that crosses several levels is one level-up.
  static bool HasLeveledUp(int oldXP, int newXP);
  /// 0 at a level's first point of experience, 1 at its last and beyond the table.
  static float GetLevelCompletionPercentage(int xp);

  /// The first level that lists the id, or 0. The second looks only at outfits.
  static int GetUnlockLevelForGameElementId(std::string_view id);
  static int GetUnlockCharForGameElementId(std::string_view id);

 private:
  void PostLoad() override { SortItemsBy(&PlayerLevelInfo::Level); }
};

}  // namespace tollimo
