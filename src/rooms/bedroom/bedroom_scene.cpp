#include "content/item_ids.h"
#include "rooms/bedroom/bedroom.h"
#include "rooms/room_look.h"

namespace tollimo {
namespace {

using engine::Object;
using engine::Vec2;

// The bulb's picture includes its cord, so its glass hangs below its centre.
constexpr Vec2 kBulb{-110, 385}, kBulbGlass{-110, 290}, kLamp{236, -56};

void BuildLights(BedroomScene& bedroom, Object& back) {
  Object& room = bedroom.object();
  Object& glow = look::Group(back, "LightObject");
  // Both glows reach past the canvas's edges, where the room goes on beside it.
  look::Picture(glow, "BulbGlow", "LightGlow", kBulbGlass).spills = true;
  look::Picture(glow, "LampGlow", "LightGlow", kLamp + Vec2(0, 31)).spills = true;
  bedroom.LightObject = glow;

  bedroom.BulbToggle = look::PictureToggle(room, "BulbToggle", "Bulb_off", "Bulb_on", kBulb, false);
  bedroom.LampToggle = look::PictureToggle(room, "LampToggle", "Lamp_on", "Lamp_off", kLamp, true);
  for (const auto& toggle : {bedroom.BulbToggle, bedroom.LampToggle}) toggle->button().sound.clear();

  auto& spark = look::Effect(room, "LampSwitchFX", "LampSwitch", kBulbGlass);
  spark.hide_when_done = true;
  bedroom.LampSwitchFX = spark.object();
}

void BuildPotion(BedroomScene& bedroom) {
  Object& room = bedroom.object();
  bedroom.PotionButton = look::ItemButton(room, "PotionButton", DailyItemTypes::SleepPower, {-236, -72});
  const look::Price price = look::PriceTag(bedroom.PotionButton->object(), "PriceTag", {12, -73});
  bedroom.PotionCostLabel = price.label;
  bedroom.PotionCostIcon = price.icon;
  bedroom.PotionFX = look::Effect(room, "PotionFX", "Potion", {0, 0}).object();
  // In front of the blanket, which he drinks it over.
  bedroom.PotionBottle = look::Picture(look::FrontProps(room), "PotionBottle", "");
  bedroom.PotionBottle->Hide();
}

}  // namespace

BedroomScene& BuildBedroom(Object& parent) {
  Object& room = look::Room(parent, "Bedroom");
  auto& bedroom = room.Add<BedroomScene>();

  Object& back = look::BackProps(room);
  // A whole sky's stars, shrunk into the window.
  bedroom.StarFX = look::Effect(back, "StarFX", "Stars", {112, 264}).object().SetScale(0.22f);
  bedroom.StarFX->Show();
  bedroom.BedBack = look::Picture(back, "BedBack", "BedBack", {0, -20});
  bedroom.BedPillow = look::Picture(back, "BedPillow", "BedPillow", {0, -5});
  Object& front = look::FrontProps(room);
  bedroom.Bed = look::Picture(front, "Bed", "BedFront", {0, -262});
  bedroom.SleepZZFX = look::Effect(front, "SleepZZFX", "SleepingZs", {110, 170}).object();

  BuildLights(bedroom, back);
  BuildPotion(bedroom);
  bedroom.CloseButton = look::RoomCloseButton(room);
  return bedroom;
}

}  // namespace tollimo
