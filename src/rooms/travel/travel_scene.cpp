/*
 * Builds the objects of the travel feature and connects them to the scripts that run them.
 * BuildTravelPopup makes the frame and the list but no rows: it hands over BuildPlaceRow as a
 * template, from which the popup makes rows when it loads its table. BuildTravelRoom and
 * BuildTravelLoader fill in the handles that their components work with.
 */
#include "content/game_element.h"
#include "rooms/room_look.h"
#include "rooms/travel/travel_loader.h"
#include "rooms/travel/travel_location_item_script.h"
#include "rooms/travel/travel_popup_script.h"
#include "rooms/travel/travel_room.h"
#include "shell/back_key/back_key_button_handler.h"

namespace tollimo {
namespace {

using engine::Object;
using engine::Vec2;

constexpr Vec2 kCell{430, 170};

Object& BuildPlaceRow(Object& parent) {
  engine::Button& card = look::Card(parent, "TravelLocationItem", "", kCell);
  Object& row = card.object();
  look::PopIn(card.icon->object().MoveTo({-134, 3}));
  // TravelPopupScript::AddRow looks for this script on the row itself, beside the card's button.
  auto& item = row.Add<TravelLocationItemScript>();
  item.LocationTexture = card.icon->FitInto(Vec2(140));
  item.LocationNameLabel = look::Text(row, "LocationNameLabel", "", {72, 36}, 36, {250, 48});

  // The plate and the coin hang on the amount, so that a free trip shows neither.
  item.CostLabel = look::Text(look::Group(row, "Cost", 2, {92, -26}), "CostLabel", "", {}, 32, {80, 42});
  Object& amount = item.CostLabel->object();
  look::Slab(amount, "Plate", "Kit_Plate", {-16, 0}, {132, 52}).object().depth = -1;
  item.CurrencySprite = look::Icon(amount, "CurrencySprite", "Coin_icon", {-72, 0}, 58);

  item.LockObject = look::Icon(row, "LockObject", "Ui_Lock", {72, -26}, 64).object();
  item.UnlockLevelLabel = look::Title(*item.LockObject, "UnlockLevelLabel", "", {0, -10}, 22);
  return row;
}

}  // namespace

TravelPopupScript& BuildTravelPopup(Object& parent) {
  const look::Popup frame = look::PopupFrame(parent, "TravelPopup", {500, 790}, "Let's Travel!", look::depth::kPanels);
  auto& popup = frame.root.Add<TravelPopupScript>();
  // The window is 4 * 170 = 680 high, room for the four rows that TravelPopupScript counts as in
  // view. A change here has to be made there too.
  const look::Column list = look::List(frame.panel, "Places", {0, -16}, {kCell.x, 4 * kCell.y}, kCell);
  popup.scrollView = list.view;
  popup.grid = list.grid;
  popup.travelLocationTemplate = BuildPlaceRow;
  popup.CloseButton = look::CloseButton(frame.panel, "CloseButton", frame.corner);
  // The close button has to be set by now, as the handler is given it here.
  frame.root.Add<BackKeyButtonHandler>(popup.CloseButton);
  return popup;
}

TravelRoomScene& BuildTravelRoom(Object& parent) {
  Object& room = look::Room(parent, "TravelRoom");
  auto& travel = room.Add<TravelRoomScene>();
  auto& arrival = look::Effect(look::FrontProps(room), "TravelFX", "TravelArrival", {0, -60});
  // The effect hides itself when it has played, so that the Show at the next visit can bring it
  // back.
  arrival.hide_when_done = true;
  travel.TravelFX = arrival.object();
  // On the ground: in the usual corner it would cover the monuments.
  travel.CloseButton = look::CloseButton(room, "CloseButton", {242, -356});
  return travel;
}

void BuildTravelLoader(Object& livingRoom, Object& travelButton) {
  // The component sits on a child of the living room and not on the button, because it hides that
  // button and must still be there to show it again.
  auto& loader = livingRoom.AddChild("TravelLoader").Add<TravelLoader>();
  loader.feature = FeatureTypes::travel;
  loader.Button = travelButton;
  loader.Loader = look::Sunburst(travelButton, "Loader", {}, 70).object();
  loader.Loader->Hide();
}

}  // namespace tollimo
