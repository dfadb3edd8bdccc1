#include "content/item_ids.h"
#include "engine/tween/tweeners.h"
#include "rooms/bubble_control_script.h"
#include "rooms/living_room/living_room.h"
#include "rooms/room_look.h"
#include "ui/buttons/video_button.h"

namespace tollimo {
namespace {

using engine::Object;
using engine::Vec2;

void BuildMusicPlayer(LivingRoomScene& home) {
  // Tollimo walks in, and dances, in front of it.
  Object& room = look::BackProps(home.object());
  home.MusicPlayer = look::Hotspot(room, "MusicPlayer", {-218, -44}, {110, 104});
  Object& holder = home.MusicPlayer->object();
  home.HighlightFX = look::Effect(holder, "HighlightFX", "Highlight").object().SetScale(0.8f);
  home.HighlightFX->Show();
  home.Ipod = look::PictureButton(holder, "Ipod", "Ipod");
  home.MusicSpeaker = look::PictureButton(holder, "MusicSpeaker", "Speaker");
  home.MusicNoteFX = look::Effect(holder, "MusicNoteFX", "MusicNotes", {0, 40}).object();
  home.MoreSongButton = look::RoundButton(room, "MoreSongButton", "Ui_MoreSongs", {-232, -155}, 76);
}

/// A toy that lies on the floor, on its shadow.
engine::Button& FloorToy(Object& room, const std::string& name, const char* itemId, Vec2 at) {
  engine::Button& toy = look::ItemButton(room, name, itemId, at);
  look::Picture(toy.object(), "Shadow", "Floor_Shadow", {0, -42}).object().depth = -1;
  return toy;
}

void BuildToys(LivingRoomScene& home) {
  // Those on the right lie in front of where the punch box stands.
  constexpr Vec2 kLeft{-160, -338}, kRight{128, -362};
  Object& room = home.object();
  home.BubbleButton = FloorToy(room, "BubbleButton", DailyItemTypes::Bubble, {-236, -262});
  home.WhistleButton = FloorToy(room, "WhistleButton", DailyItemTypes::Whistle, {238, -352});
  home.BallButton = FloorToy(room, "BallButton", DailyItemTypes::Football, kLeft);
  home.BatButton = FloorToy(room, "BatButton", DailyItemTypes::Cricket, kRight);
  home.BalloonButton = FloorToy(room, "BalloonButton", DailyItemTypes::Balloon, kLeft);
  home.PichkariButton = FloorToy(room, "PichkariButton", DailyItemTypes::Pickari, kRight);
}

}  // namespace

BubbleControlScript& BuildSoapBubble(Object& room) {
  // The bubble's own places are counted in these larger units.
  constexpr float kUnit = 50;
  Object& bubble = look::Group(room, "BubbleSpace", 10).SetScale(kUnit).AddChild("BubbleControl").SetScale(1 / kUnit);
  look::Effect(bubble, "Froth", "SoapBubbles").object().SetScale(0.6f).Show();
  look::Breathe(look::Picture(bubble, "Skin", "Ui_FloatBubble").object());
  auto& control = bubble.Add<BubbleControlScript>();
  control.SetPosition(RoomNames::Default);
  return control;
}

/// The set's screen in the room's picture, which lights up each time the room is shown, and then offers the video.
engine::Button& BuildTelevision(Object& room) {
  engine::Button& button = look::Hotspot(room, "VideoButton", {216, -41}, {116, 78});
  auto& television = button.object().Add<VideoButton>();
  engine::Sprite& screen = look::Picture(button.object(), "TVSprite", "Ui_TvScreen");
  television.TVSprite = screen;
  television.tvTween = screen.object().Add<engine::TweenColor>();
  television.Icon = look::Icon(button.object(), "Icon", "Ui_Play", {}, 64).object();
  return button;
}

LivingRoomScene& BuildLivingRoom(Object& parent) {
  Object& room = look::Room(parent, "LivingRoom");
  auto& home = room.Add<LivingRoomScene>();
  BuildMusicPlayer(home);
  BuildToys(home);
  home.VideoButton = BuildTelevision(room);
  home.BubbleControl = BuildSoapBubble(room);
  return home;
}

}  // namespace tollimo
