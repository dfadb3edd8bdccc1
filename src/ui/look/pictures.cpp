/*
 * Builds the parts of a screen that are only looked at, each from a child object with a component
 * or two. The richer builders stack on the plainer ones: Ribbon uses Slab and Title, Title uses
 * Text, and Slab uses Picture, so a change low down shows in all of them. Nothing is stored here;
 * callers get references into the object tree and may adjust them further.
 */
#include "engine/render/camera.h"
#include "engine/tween/tweeners.h"
#include "ui/look/look.h"

namespace look {

using engine::Label;
using engine::Sprite;
using engine::Vec3;

Object& Group(Object& parent, Name name, int depth, Vec2 at) {
  Object& group = parent.AddChild(name, at);
  group.depth = depth;
  return group;
}

Sprite& Picture(Object& parent, Name name, Name picture, Vec2 at) {
  return parent.AddChild(name, at).Add<Sprite>(picture);
}

Sprite& Icon(Object& parent, Name name, Name picture, Vec2 at, float side) {
  Sprite& sprite = parent.AddChild(name, at).Add<Sprite>();
  // The square is set before the picture, so that SetPicture already finds the limits it has to
  // fit.
  sprite.size = Vec2(side);
  sprite.fit = Vec2(side);
  sprite.SetPicture(picture);
  return sprite;
}

Sprite& Slab(Object& parent, Name name, Name picture, Vec2 at, Vec2 size) {
  Sprite& sprite = Picture(parent, name, picture, at);
  sprite.size = size;
  return sprite;
}

Sprite& Background(Object& parent, Name name, Name picture) {
  Sprite& sprite = Slab(parent, name, picture, {}, engine::kScreenSize);
  // Cancels the depth inherited from the parent: under a total of 6000 its own depth is -8000,
  // which lands at -2000 again.
  sprite.object().depth = depth::kBackground - parent.TotalDepth();
  return sprite;
}

Label& Text(Object& parent, Name name, Name text, Vec2 at, float size, Vec2 box) {
  Label& label = parent.AddChild(name, at).Add<Label>(text, size, kInk);
  label.size = box;
  return label;
}

Label& Title(Object& parent, Name name, Name text, Vec2 at, float size, Vec2 box) {
  Label& label = Text(parent, name, text, at, size, box);
  label.SetColor(kWhite);
  // Grows with the letters, but never gets thinner than 2.5: size 40 gives about 3.6, and sizes up
  // to 27 get the minimum.
  label.outline = std::max(2.5f, size / 11);
  return label;
}

Label& Ribbon(Object& parent, Name name, Name text, Vec2 at, float width, Tone tone) {
  // The name goes to the label, and the picture around it gets the suffix: "Header" sits in
  // "HeaderRibbon".
  Sprite& ribbon = Slab(parent, name + "Ribbon", Toned("Kit_Ribbon", tone), at, {width, 92});
  return Title(ribbon.object(), name, text, {0, 7}, 38, {width - 100, 60});
}

Sprite& SpeechBubble(Object& parent, Name name, Vec2 at, Vec2 size, Side tail) {
  Sprite& bubble = Slab(parent, name, "Kit_Bubble", at, size);
  // The tail stands a fifth of the width from the middle, or less on a narrow bubble to stay off
  // its corner: 400 wide gives 80, 160 gives 20, and 120 or less gives 0.
  const float x = std::clamp(size.x / 2 - 60, 0.f, size.x / 5);
  Picture(bubble.object(), "Tail", "Kit_BubbleTail", {tail == Side::Left ? -x : x, -size.y / 2 - 9}).flip_x =
      tail == Side::Right;
  return bubble;
}

Sprite& Sunburst(Object& parent, Name name, Vec2 at, float diameter) {
  Sprite& rays = Icon(parent, name, "Ui_Rays", at, diameter);
  // A full turn ends in the pose it began with, so the loop restarts without a visible jump.
  auto& turn = rays.object().Add<engine::TweenRotation>(Vec3(0), Vec3(0, 0, -360), 18.f);
  turn.style = engine::Tweener::Style::Loop;
  turn.PlayForward();
  return rays;
}

engine::ParticleEffect& Effect(Object& parent, Name name, Name effect, Vec2 at) {
  Object& object = parent.AddChild(name, at);
  // Hidden before the effect is added, so that building a screen does not set it off.
  object.Hide();
  return object.Add<engine::ParticleEffect>(effect);
}

engine::Slider& Bar(Object& parent, Name name, Vec2 at, Vec2 size, Tone tone) {
  // Drawn at the art's own height and then scaled, so that the ends are round at any thickness.
  constexpr float kHeight = 44, kRim = 7;
  // The height must be above zero, as the size is divided by this. A bar of 300 by 22 gets scale
  // 0.5 and a track of 600 by 44, in which the fill is 586 by 30.
  const float scale = size.y / kHeight;
  Object& root = parent.AddChild(name, at);
  Sprite& track = Slab(root, "Track", "Kit_Track", {}, size / scale);
  track.object().SetScale(scale);
  return root.Add<engine::Slider>(Slab(track.object(), "Fill", Toned("Kit_Bar", tone), {}, track.size - 2 * kRim));
}

Price PriceTag(Object& parent, Name name, Vec2 at, Name amount, Name currency) {
  Object& tag = Slab(parent, name, "Kit_Plate", at, {104, 42}).object();
  // The icon is larger than the plate on purpose of its numbers: 46 against a height of 42, and it
  // reaches 9 units past the left edge.
  return {tag, Icon(tag, "Currency", currency, {-38, 0}, 46), Text(tag, "Amount", amount, {15, 0}, 25, {60, 36})};
}

}  // namespace look
