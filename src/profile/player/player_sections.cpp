/*
 * Builds the starting JSON for game data and owned items, and decides when an item has expired.
 */
#include "profile/player/player_sections.h"

#include "framework/util/date_time.h"

namespace tollimo {

JsonObject GameData::GetDefaultObject() {
  return {{Schema::Player::GameDataFields::TotalScore, 0}, {Schema::Player::GameDataFields::XP, 0}};
}

JsonObject ItemOwned::GetItemOwnedDoc(const std::string& id, const std::string& type, int expiry) {
  namespace Fields = Schema::Player::ItemsOwnedFields;
  return {{Fields::Id, id}, {Fields::Type, type}, {Fields::ExpiryTimeStamp, expiry}};
}

// The expiry second itself still counts as valid: with an expiry of 100, the item is expired from
// 101 on.
bool ItemOwned::IsExpired() const { return ExpiryTimeStamp() >= 1 && ExpiryTimeStamp() < Util::CurrentUTCTimestamp(); }

}  // namespace tollimo
