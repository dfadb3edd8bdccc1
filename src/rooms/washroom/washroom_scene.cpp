/*
 * Builds the washroom beneath a parent object and returns the scene component that the room owns.
 * BuildWashroom adds the WashroomScene first, then the two helpers and its own lines fill that
 * component's fields with the parts they make. The wiggle sequence comes last because it reads the
 * three item buttons and the shower button from those fields.
 */
#include "rooms/room_look.h"
#include "rooms/shelf/daily_use_item_script.h"
#include "rooms/washroom/washroom.h"
#include "ui/tween_sequences/tween_loop_sequence.h"

namespace tollimo {
namespace {

using engine::Object;

void BuildShower(WashroomScene& washroom) {
  Object& room = washroom.object();
  washroom.ShowerFX = look::Effect(room, "ShowerFX", "Shower", {0, 265}).object();
  washroom.ShowerFX->Add<ShowerHandler>();
  washroom.SplashFX = look::Effect(room, "SplashFX", "Puddle", {0, -312}).object();
  // Unlike the other two effects, this one hangs under the front props, and the scene keeps the
  // effect itself instead of its object.
  washroom.ShowerBurst = look::Effect(look::FrontProps(room), "ShowerBurst", "ShowerBurst", {0, 265});
  washroom.ShowerBurst->hide_when_done = true;
  washroom.Shower = look::PictureButton(room, "Shower", "Shower", {0, 305});
}

void BuildShelf(WashroomScene& washroom, Object& items) {
  look::Picture(look::FrontProps(washroom.object()), "Bench", "WashroomShelf", {200, -352});
  const look::Strip shelf = look::Shelf(items, "Shelf", {200, -298}, {140, 180}, 140);
  washroom.scrollView = shelf.view;
  washroom.grid = shelf.grid;
  washroom.CenterOn = shelf.center;
  washroom.CellTemplate = BuildShelfCell;
  washroom.LeftArrow = look::ArrowButton(items, "LeftArrow", look::Side::Left, {162, -186});
  // Only the left arrow starts hidden; the right one stays as built.
  washroom.LeftArrow->Hide();
  washroom.RightArrow = look::ArrowButton(items, "RightArrow", look::Side::Right, {244, -186});
}

}  // namespace

WashroomScene& BuildWashroom(Object& parent) {
  Object& room = look::Room(parent, "Washroom");
  auto& washroom = room.Add<WashroomScene>();
  washroom.BathroomRug = look::Picture(look::BackProps(room), "BathroomRug", "WashroomRug", {0, -312}).object();
  BuildShower(washroom);

  Object& items = look::Group(room, "BathroomItems");
  washroom.BathroomItems = items;
  washroom.ToothpasteButton = BuildStandingItem(items, "ToothpasteButton", {-240, -62});
  washroom.SoapButton = BuildStandingItem(items, "SoapButton", {-222, -290});
  washroom.ShampooButton = BuildStandingItem(items, "ShampooButton", {222, -52});
  BuildShelf(washroom, items);

  auto& sequence = room.Add<TweenLoopSequence>();
  sequence.delayBetweenTween = 1.5f;
  // The list order is toothpaste, soap, shampoo and then the shower, with the delay set to 1.5.
  // Each button needs its ItemSprite by now, since the wiggle goes on the sprite's object and not
  // on the button.
  for (const auto& item : {washroom.ToothpasteButton, washroom.SoapButton, washroom.ShampooButton}) {
    sequence.tweenList.emplace_back(item->ItemSprite->object().Add<look::Wiggle>());
  }
  sequence.tweenList.emplace_back(washroom.Shower->object().Add<look::Wiggle>());
  washroom.tweenSeq = sequence;
  return washroom;
}

}  // namespace tollimo
