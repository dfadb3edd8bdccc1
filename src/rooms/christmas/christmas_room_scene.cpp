/*
 * Builds the Christmas room and fills in the handles of its component, which must be done before
 * OnCreate uses the close button.
 */
#include "activities/christmas_tree/christmas_tree.h"
#include "rooms/christmas/christmas_room.h"
#include "rooms/festival_look.h"
#include "rooms/trays/decoration.h"
#include "rooms/trays/tray_look.h"

namespace tollimo {

ChristmasRoomScene& BuildChristmasRoom(engine::Object& parent) {
  engine::Object& room = look::Room(parent, "ChristmasRoom");
  auto& christmas = room.Add<ChristmasRoomScene>();
  engine::Object& scenery = look::Scenery(room);
  look::Picture(scenery, "Cottages", "Dress_Christmas_Cottages", {0, -10});
  look::Picture(scenery, "Snow", "Dress_Christmas_Snow", {0, -302});

  engine::Object& front = look::FrontProps(room);
  christmas.Tree = BuildChristmasTree(front, {0, 6});
  // BuildChristmasTree must have put a button on the tree's object, as it is used unchecked. Its
  // click is connected here, while OnCreate connects the close button.
  christmas.TreeButton = christmas.Tree->object().Get<engine::Button>();
  christmas.TreeButton->OnClick.Add(&christmas, &ChristmasRoomScene::TreeTapped);
  christmas.SnowFX = look::Effect(front, "SnowFX", "Snow").object();

  christmas.DecoTrayObj = look::TrayPlace(room, "DecoTrayObj");
  look::Dress(christmas.DecoTrayObj->Add<Decoration>());
  christmas.CloseButton = look::WayOut(room);
  return christmas;
}

}  // namespace tollimo
