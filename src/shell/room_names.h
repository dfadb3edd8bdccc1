#pragma once

#include <string>
#include <string_view>

namespace tollimo {

/// The rooms of the house and the places beyond it. The values are stored and passed as numbers.
enum class RoomNames {
  Default,  ///< The living room.
  Kitchen,
  Washroom,
  Bedroom,
  Wardrobe,
  NoRoom,  ///< Before the first room opens.
  MusicRoom,
  Travel,
  Nursery,
  Rain,  ///< The rain room. The rain button opens Holi, not this.
  Birthday,
  PlayGround,
  Festival,  ///< Diwali.
  Republic,
  Xmas,
  NewYear,
  Holi,
};

/// The enumerator's own name, which tells every room apart; `Default` is "LivingRoom".
std::string ToString(RoomNames room);

}  // namespace tollimo
