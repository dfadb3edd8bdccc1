/*
 * Compares the player's level with the one an element asks for, and sets the lock to match.
 */
#include "rooms/counted_kitchen/level_lock.h"

#include "content/game_element.h"
#include "content/rules/player_levels.h"
#include "engine/render/label.h"
#include "profile/player_profile.h"

namespace tollimo {

bool ShowLevelLock(engine::Object& lock, const std::string& elementId) {
  const auto element = GameElementManager::GetGameElementById(elementId);
  const auto level = PlayerProfile::PlayerLevel();
  // An unknown element or a missing level counts as unlocked. Reaching the level is enough: for an
  // element of level 5, a player at 4 sees the lock with "5", and at 5 it is gone.
  const bool locked = element && level && level->Level() < element->UnlockedAtLevel();
  lock.SetActive(locked);
  if (locked) lock.GetInChildren<engine::Label>()->SetText(std::to_string(element->UnlockedAtLevel()));
  return !locked;
}

}  // namespace tollimo
