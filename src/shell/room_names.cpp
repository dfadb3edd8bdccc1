/*
 * Turns a room's number into its name by its place in a table, which must keep the enumerators'
 * order.
 */
#include "shell/room_names.h"

#include <iterator>

namespace tollimo {

std::string ToString(RoomNames room) {
  static constexpr const char* kNames[] = {"LivingRoom", "Kitchen",  "Washroom", "Bedroom", "Wardrobe", "NoRoom",
                                           "MusicRoom",  "Travel",   "Nursery",  "Rain",    "Birthday", "PlayGround",
                                           "Festival",   "Republic", "Xmas",     "NewYear", "Holi"};
  const auto index = static_cast<std::size_t>(room);
  // Seventeen names cover 0 to 16: 9 gives "Rain", while 17, or a negative value turned into a
  // huge index, gives an empty text.
  return index < std::size(kNames) ? kNames[index] : "";
}

}  // namespace tollimo
