/*
 * Makes the parts of the interface that can be tapped. Tappable gives an object its collider,
 * button and sound, and the other builders stand on it: Faced adds a kit face, the round, text and
 * card buttons add an icon or a label to that, and the named ones fix a picture and a colour. The
 * toggles and the text field wrap such a button in a further component and return that instead.
 */
#include "ui/look/look.h"
#include "ui/look/tap_sound.h"

namespace look {

using engine::Button;
using engine::Sprite;

namespace {

// The knob's picture has room around it for its shadow.
constexpr float kKnobMargin = 102.f / 90;

/// A thing in a room has no size to tap until it has a picture, and may be given another.
class FollowPicture final : public engine::Component {
  void OnLateFrame() override {
    const engine::Rect area = object().Get<Sprite>()->Bounds();
    // The bounds are compared on every frame, but the collider is touched only after a change.
    if (area == _area) return;
    _area = area;
    const auto collider = object().Get<engine::BoxCollider>();
    collider->centre = {area.Centre(), 0};
    // A picture smaller than a finger, or none at all, still leaves an area of finger size.
    collider->size = {glm::max(area.Size(), kFingerSize), 0};
  }
  // Takes the present bounds as already handled, so the collider from Tappable stands until the
  // picture changes.
  void OnCreate() override { _area = object().Get<Sprite>()->Bounds(); }

  engine::Rect _area;
};

/// A button on a face of the kit, which fades while it is disabled.
Button& Faced(Object& parent, Name name, Name face, Vec2 at, Vec2 size) {
  Button& button = Tappable(Slab(parent, name, face, at, size).object(), size);
  button.disabled.color = kWhite.WithAlpha(0.55f);
  button.SetNormalColor(kWhite);
  return button;
}

}  // namespace

// The collider is never smaller than a finger in either direction, whatever size is asked for.
// InstallTapSound is called for each button made, so it must bear being called again.
Button& Tappable(Object& object, Vec2 size) {
  InstallTapSound();
  object.Add<engine::BoxCollider>(glm::max(size, kFingerSize));
  Button& button = object.Add<Button>();
  button.sound = "ButtonTap";
  return button;
}

Button& Hotspot(Object& parent, Name name, Vec2 at, Vec2 size) { return Tappable(parent.AddChild(name, at), size); }

Button& PictureButton(Object& parent, Name name, Name picture, Vec2 at, float side) {
  // A positive side gives an icon of that size, and otherwise the picture is used without one.
  Sprite& sprite = side > 0 ? Icon(parent, name, picture, at, side) : Picture(parent, name, picture, at);
  Button& button = Tappable(sprite.object(), sprite.size);
  // It works on the sprite and the collider, so it is added after Tappable has made the latter.
  sprite.object().Add<FollowPicture>();
  return button;
}

Button& RoundButton(Object& parent, Name name, Name icon, Vec2 at, float diameter, Tone tone) {
  Button& button = Faced(parent, name, Toned("Kit_Knob", tone), at, Vec2(diameter));
  // Only the drawing grows: at a diameter of 90 the sprite becomes 102 across to make room for the
  // shadow, while the collider keeps the size that Faced gave it.
  button.sprite->size *= kKnobMargin;
  button.icon = Icon(button.object(), "Icon", icon, {0, diameter * 0.02f}, diameter * 0.68f);
  return button;
}

Button& TextButton(Object& parent, Name name, Name text, Vec2 at, Tone tone, Vec2 size) {
  Button& button = Faced(parent, name, Toned("Kit_Pill", tone), at, size);
  // The choice is between two functions, so Text and Title must keep the same parameters.
  const auto write = tone == Tone::Cream ? Text : Title;
  // The letters take 42 percent of the height, up to 40: a height of 50 gives 21, and a height of
  // 100 would give 42 and is held at 40.
  button.label = write(button.object(), "Label", text, {0, 5}, std::min(size.y * 0.42f, 40.f), size - Vec2(36, 18));
  button.pressed_scale = {1.03f, 0.9f};
  return button;
}

Button& IconTextButton(Object& parent, Name name, Name icon, Name text, Vec2 at, Tone tone, Vec2 size) {
  Button& button = TextButton(parent, name, text, at, tone, size);
  const float side = size.y * 0.66f;
  // Puts the icon's left edge 18 inside the button's. For a size of 400 by 100 the side is 66 and
  // the centre lies at (66 - 400) / 2 + 18 = -149, so the edge is at -182.
  button.icon = Icon(button.object(), "Icon", icon, {(side - size.x) / 2 + 18, 4}, side);
  // The label loses the icon's width and a gap of 4, and moves right by half of that, so its right
  // edge stays where it was.
  button.label->size.x -= side + 4;
  button.label->object().position.x = side / 2 + 2;
  return button;
}

Button& CloseButton(Object& parent, Name name, Vec2 at) {
  return RoundButton(parent, name, "Kit_Cross", at, 76, Tone::Red);
}

Button& DoneButton(Object& parent, Name name, Vec2 at) {
  return RoundButton(parent, name, "Kit_Tick", at, 88, Tone::Green);
}

Button& ArrowButton(Object& parent, Name name, Side side, Vec2 at) {
  Button& button = RoundButton(parent, name, "Kit_Arrow", at, 74, Tone::Orange);
  // One arrow picture serves both sides, mirrored for the left.
  button.icon->flip_x = side == Side::Left;
  return button;
}

Button& Card(Object& parent, Name name, Name icon, Vec2 size, Vec2 at) {
  Button& button = Faced(parent, name, "Kit_Card", at, size);
  // The shorter side sets the icon, so it fits a card of any shape: 200 by 100 gives 76.
  button.icon = Icon(button.object(), "Icon", icon, {0, 4}, std::min(size.x, size.y) * 0.76f);
  button.pressed_scale = {1.03f, 0.92f};
  return button;
}

engine::Toggle& Toggle(Object& parent, Name name, Vec2 at, bool value) {
  Button& button = Faced(parent, name, "Kit_Field", at, Vec2(68));
  Object& tick = Icon(button.object(), "Tick", "Kit_TickGreen", {0, 0}, 54).object();
  // The toggle learns of its mark only after it has been made, so the first state is set here and
  // must match the value passed to it.
  tick.SetActive(value);
  PopIn(tick);
  auto& toggle = button.object().Add<engine::Toggle>(button, value);
  toggle.on_mark = tick;
  return toggle;
}

engine::Toggle& PictureToggle(Object& parent, Name name, Name on_picture, Name off_picture, Vec2 at, bool value) {
  // The first picture is chosen here for the same reason: the toggle gets its two pictures
  // afterwards. They may differ in size, as PictureButton refits the tap area.
  Button& button = PictureButton(parent, name, value ? on_picture : off_picture, at);
  auto& toggle = button.object().Add<engine::Toggle>(button, value);
  toggle.on_picture = on_picture;
  toggle.off_picture = off_picture;
  return toggle;
}

engine::TextInput& TextField(Object& parent, Name name, Vec2 at, float width, Name placeholder) {
  Button& field = Faced(parent, name, "Kit_Field", at, {width, kFingerSize});
  field.pressed_scale = {1.01f, 0.96f};
  // The label is 44 narrower than the field, which leaves 22 free at either end.
  auto& input = field.object().Add<engine::TextInput>(Text(field.object(), "Label", "", {}, 32, {width - 44, 48}));
  input.placeholder = placeholder;
  return input;
}

}  // namespace look
