#pragma once

#include <string>

#include "engine/particles/particle_effect.h"
#include "engine/physics/collider.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/center_on_child.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "ui/look/theme.h"

/// The vocabulary that scene files are written in. Each word adds a child of that name to a parent, at a place in
/// canvas units (y up), and returns the component that logic wants to hold:
///
///   kitchen.LeftArrow = look::ArrowButton(shelf, "LeftArrow", look::Side::Left, {-240, 0});
namespace look {

using engine::Color;
using engine::Object;
using engine::Vec2;
using Name = const std::string&;

// Things to look at.

/// An empty object to put others in, at a depth.
Object& Group(Object& parent, Name name, int depth = 0, Vec2 at = {});
/// At its natural size. The picture may be "", to be set later.
engine::Sprite& Picture(Object& parent, Name name, Name picture, Vec2 at = {});
/// This and every later picture is fitted into a square of that side.
engine::Sprite& Icon(Object& parent, Name name, Name picture, Vec2 at, float side);
/// A nine-sliced picture at a size: "Kit_Panel", "Kit_Card", "Kit_Well", "Kit_Plate", "Kit_Tray", "Kit_Plank".
engine::Sprite& Slab(Object& parent, Name name, Name picture, Vec2 at, Vec2 size);
/// A room's picture, over the whole canvas and behind everything.
engine::Sprite& Background(Object& parent, Name name, Name picture);
/// Dark text for a light ground. It wraps and shrinks to stay in the box; 0 sets no limit.
engine::Label& Text(Object& parent, Name name, Name text, Vec2 at = {}, float size = 28, Vec2 box = {});
/// White text with a dark outline, which reads on any ground.
engine::Label& Title(Object& parent, Name name, Name text, Vec2 at = {}, float size = 40, Vec2 box = {});
/// A title on a ribbon. The ribbon is the label's parent.
engine::Label& Ribbon(Object& parent, Name name, Name text, Vec2 at, float width, Tone tone = Tone::Red);
/// A white bubble whose tail hangs from its lower edge, towards one side.
engine::Sprite& SpeechBubble(Object& parent, Name name, Vec2 at, Vec2 size, Side tail = Side::Left);
/// Slowly turning rays, to go behind a prize.
engine::Sprite& Sunburst(Object& parent, Name name, Vec2 at, float diameter);
/// One of assets/effects/. It is made hidden, and plays each time it is shown.
engine::ParticleEffect& Effect(Object& parent, Name name, Name effect, Vec2 at = {});
/// A track with a coloured bar in it, empty at first.
engine::Slider& Bar(Object& parent, Name name, Vec2 at, Vec2 size, Tone tone = Tone::Green);

struct Price {
  Object& tag;
  engine::Sprite& icon;
  engine::Label& label;
};
/// A small plate with a currency's picture and an amount.
Price PriceTag(Object& parent, Name name, Vec2 at, Name amount = "", Name currency = "Coin_icon");

// Things to tap. All squash and play "ButtonTap"; clear `sound` on one that has a sound of its own.

/// Makes a button of an object that is already there.
engine::Button& Tappable(Object& object, Vec2 size);
/// A button with nothing to see.
engine::Button& Hotspot(Object& parent, Name name, Vec2 at, Vec2 size);
/// A thing in the room. Its picture is the button's `sprite`; with a side, it is fitted into that square.
engine::Button& PictureButton(Object& parent, Name name, Name picture, Vec2 at = {}, float side = 0);
/// A knob with a picture on it, the button's `icon`.
engine::Button& RoundButton(Object& parent, Name name, Name icon, Vec2 at = {}, float diameter = 88,
                            Tone tone = Tone::Cream);
/// A pill with text on it, the button's `label`.
engine::Button& TextButton(Object& parent, Name name, Name text, Vec2 at = {}, Tone tone = Tone::Green,
                           Vec2 size = {210, 80});
/// The same with a picture, its `icon`, to the left of the text.
engine::Button& IconTextButton(Object& parent, Name name, Name icon, Name text, Vec2 at = {}, Tone tone = Tone::Green,
                               Vec2 size = {260, 80});
engine::Button& CloseButton(Object& parent, Name name, Vec2 at);
/// A green knob with a tick.
engine::Button& DoneButton(Object& parent, Name name, Vec2 at);
engine::Button& ArrowButton(Object& parent, Name name, Side side, Vec2 at = {});
/// A cell for a shelf or a list: a card with a picture, its `icon`, which may be "" at first.
engine::Button& Card(Object& parent, Name name, Name icon, Vec2 size = {120, 120}, Vec2 at = {});
/// A box that is ticked while the value is true.
engine::Toggle& Toggle(Object& parent, Name name, Vec2 at, bool value = false);
/// A thing in the room with a picture for each value. The two may be the same.
engine::Toggle& PictureToggle(Object& parent, Name name, Name on_picture, Name off_picture, Vec2 at,
                              bool value = false);
engine::TextInput& TextField(Object& parent, Name name, Vec2 at, float width, Name placeholder = "");

// Things that scroll. Add cells to `cells`, then call Reposition.

struct Strip {
  engine::ScrollView& view;
  engine::Grid& grid;
  engine::CenterOnChild& center;
  Object& cells;
};
/// A row that snaps to its cells and always fills its window.
Strip Shelf(Object& parent, Name name, Vec2 at, Vec2 window, float cell_width);
/// A row in which every cell, also the first and the last, can stand in the middle.
Strip Carousel(Object& parent, Name name, Vec2 at, Vec2 window, float cell_width);

struct Column {
  engine::ScrollView& view;
  engine::Grid& grid;
  Object& cells;
};
/// Rows of so many cells each, which scroll up and down freely.
Column List(Object& parent, Name name, Vec2 at, Vec2 window, Vec2 cell, int columns = 1);

// Popups.

/// Stops touches from reaching what is behind that area of an object.
engine::BoxCollider& Blocker(Object& object, Vec2 size);
/// Dims the whole screen and takes its touches.
engine::Fill& Veil(Object& parent, Color color = kVeil);
/// Makes an object spring up each time it is shown. Its scale is left alone.
void PopIn(Object& object);
/// Makes an object swell and shrink gently for as long as it is shown, to draw the eye. Not for a button's own object.
void Breathe(Object& object);

struct Popup {
  /// Hidden at first. The popup's component goes here.
  Object& root;
  /// The contents go here, about its centre. The ribbon covers the top 50 units.
  Object& panel;
  /// Its parent is the ribbon, which shows only while there is text.
  engine::Label& header;
  /// Where a CloseButton belongs on the panel.
  Vec2 corner;
};
/// A veil, and a warm panel with a ribbon that springs up each time the root is shown. At most 520 wide.
Popup PopupFrame(Object& parent, Name name, Vec2 size, Name header = "", int depth = depth::kPopups,
                 Tone ribbon = Tone::Teal);

}  // namespace look
