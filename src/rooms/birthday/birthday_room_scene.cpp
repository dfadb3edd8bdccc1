/*
 * Builds the room's objects and stores them in the handles that BirthdayRoomScene works with. The
 * cake and props hang from the table and the presents from BirthdayItems, so moving or hiding the
 * parent takes them along. The component is added first and its handles are filled in afterwards,
 * so the building must be finished by the time OnCreate runs.
 */
#include "activities/ball_game/throw_simulation.h"
#include "activities/cake/birthday_cake.h"
#include "activities/piano/birthday_gift.h"
#include "rooms/birthday/birthday_room.h"
#include "rooms/bubble_control_script.h"
#include "rooms/festival_look.h"
#include "rooms/trays/decoration.h"
#include "rooms/trays/tray_look.h"

namespace tollimo {
namespace {

using engine::Object;
using engine::Vec2;

/// The middle of the table while it is in.
constexpr float kTableY = -346;

void BuildTable(BirthdayRoomScene& party) {
  Object& place = look::FrontProps(party.object()).MoveTo({0, kTableY + 110});
  // Stays blank until OnShow gives it the table's picture.
  party.TableTexture = look::Picture(place, "Table", "");
  party.Table = party.TableTexture->object();
  party.PropsContainer = look::Picture(*party.Table, "PropsContainer", "Birthday_Props", {0, 100}).object();
  party.Cake = BuildBirthdayCake(*party.Table, {0, 132});
  // The button comes with the cake: BuildBirthdayCake must have put one on the cake's sprite, as
  // OnCreate uses it unchecked.
  party.CakeButton = party.Cake->CakeSprite->object().Get<engine::Button>();
  party.TableEaseInType = engine::Ease::BackOut;
  party.TableEaseOutType = engine::Ease::BackIn;

  Object& scenery = look::Scenery(party.object());
  party.LeftGiftBoxes = look::Picture(scenery, "LeftGiftBoxes", "Birthday_BoxesLeft", {-218, -140});
  party.RightGiftBoxes = look::Picture(scenery, "RightGiftBoxes", "Birthday_BoxesRight", {218, -140});
}

/// The presents wait along the front of the floor, where neither the table nor the piano covers them.
engine::Button& Present(Object& items, const std::string& name, GiftType type, Vec2 at) {
  // The same source that ShowGift uses, so the present on the floor matches what came out of the
  // box.
  const std::string picture = BirthdayGift::GetSpriteDetails(type).spriteName;
  engine::Button& button = look::PictureButton(items, name, picture, at, type == GiftType::Football ? 104 : 136);
  look::PopIn(button.object());
  // The room looks up a present by this component's type and does not check that the component is
  // there.
  auto& gift = button.object().Add<BirthdayGift>();
  gift.SetGift(type);
  auto& sparkle = look::Effect(button.object(), "FX", "Sparkle");
  sparkle.hide_when_done = true;
  gift.FX = sparkle.object();
  return button;
}

void BuildGifts(BirthdayRoomScene& party) {
  Object& items = look::Group(party.object(), "BirthdayItems", 0, {0, kTableY + 36});
  party.BirthdayItems = items;
  party.GiftButton = look::PictureButton(items, "GiftButton", "Box_1", {}, 176);
  // AnimateGift turns it on when the first box has landed.
  party.GiftButton->SetEnabled(false);
  party.GiftFallEaseType = engine::Ease::BounceOut;

  // ShowGift scales the picture inside this group, so a football ends up at 1.5 x 1.35 = 2.025.
  Object& opened = items.AddChild("Opened", {0, 116}).SetScale(1.35f);
  party.Gift = look::Picture(opened, "Gift", "");
  look::PopIn(party.Gift->object());
  // The rays hang from the picture and go when it is hidden. The burst below hangs from the group,
  // so it can start before the picture is shown.
  look::Sunburst(party.Gift->object(), "Rays", {}, 230).object().depth = -1;
  auto& burst = look::Effect(opened, "GiftOpenFX", "BoxOpening");
  burst.hide_when_done = true;
  party.GiftOpenFX = burst.object();

  // Dog and Duck stand only 16 apart because a visit never has both: they share the left list,
  // from which one box is filled.
  party.DogButton = Present(items, "DogButton", GiftType::Dog, {-212, -112});
  party.DuckButton = Present(items, "DuckButton", GiftType::Duck, {-196, -112});
  party.FootballButton = Present(items, "FootballButton", GiftType::Football, {-30, -130});
  party.CatButton = Present(items, "CatButton", GiftType::Cat, {96, -120});
  party.FrogButton = Present(items, "FrogButton", GiftType::Frog, {220, -112});
}

}  // namespace

BirthdayRoomScene& BuildBirthdayRoom(Object& parent, ThrowSimulation& ballGame) {
  Object& room = look::Room(parent, "BirthdayRoom");
  auto& party = room.Add<BirthdayRoomScene>();
  BuildTable(party);
  BuildGifts(party);
  party.CakeTray = look::TrayPlace(room, "CakeTray");
  look::Dress(party.CakeTray->Add<Decoration>());
  // It goes to the finger, which has often just tapped the cake: it must hide neither the cake nor Tollimo's face.
  party.BubbleControl = BuildSoapBubble(look::BackProps(room));
  // The ball game is built by the caller, and the room only shows, hides and listens to it.
  party.FootballShooter = ballGame;
  party.CloseButton = look::WayOut(room);
  return party;
}

}  // namespace tollimo
