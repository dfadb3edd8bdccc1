/*
 * Turns a collectible's id into the matching profile counter; an id other than the three known
 * ones gives 0.
 */
#include "content/collectible.h"

#include "profile/player_profile.h"

namespace tollimo {

int Collectible::CollectibleCount() const {
  const std::string id = Id();
  if (id == CollectibleTypes::SantaHat) return PlayerProfile::Hats();
  if (id == CollectibleTypes::CricketBat) return PlayerProfile::Bats();
  return id == CollectibleTypes::Star ? PlayerProfile::Stars() : 0;
}

}  // namespace tollimo
