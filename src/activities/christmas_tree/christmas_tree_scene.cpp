/*
 * Builds the tree as one tappable picture and hangs the decorations on it as children, placed by
 * offsets from the tree. The sprite lists filled here are the ones that ChristmasTree walks when
 * it shows or clears an item.
 */
#include "activities/christmas_tree/christmas_tree.h"
#include "ui/look/look.h"

namespace tollimo {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

ChristmasTree& BuildChristmasTree(Object& parent, Vec2 at) {
  Object& boughs = look::Picture(parent, "Tree", "Christmas_Tree", at).object();
  look::Tappable(boughs, {300, 500}).pressed_scale = {1.02f, 0.98f};
  auto& tree = boughs.Add<ChristmasTree>();

  // The third number is the length of the string of lights.
  for (const Vec3 string :
       {Vec3(0, 168, 116), {0, 64, 186}, {-66, -54, 140}, {66, -54, 140}, {-86, -174, 178}, {86, -174, 178}}) {
    tree.LightSprites.push_back(look::Icon(boughs, "Light", "", string, string.z));
  }
  for (const Vec2 hook :
       {Vec2(0, 212), {-38, 112}, {76, 0}, {-118, -112}, {0, -118}, {118, -112}, {-172, -212}, {172, -212}}) {
    tree.BallSprites.push_back(look::Icon(boughs, "Ball", "", hook, 56));
  }
  for (const Vec2 hook : {Vec2(38, 112), {-76, 0}, {-60, -212}, {60, -212}}) {
    tree.BellSprites.push_back(look::Icon(boughs, "Bell", "", hook, 58));
  }
  for (const Vec2 hook : {Vec2(0, 2), {-60, -118}, {60, -118}}) {
    // The hook carries this scale because GrowIn overwrites the sprite's own. A character ends at
    // 0.45 times 0.66, about 0.3.
    tree.SpecialCharSprites.push_back(look::Picture(boughs.AddChild("Hook", hook).SetScale(0.66f), "SpecialChar", ""));
  }
  tree.TopperSprite = look::Picture(boughs.AddChild("Crown", {0, 246}), "TopperSprite", "");
  for (const Vec2 spot : {Vec2(-128, -278), {128, -278}, {0, -290}}) {
    // The size is read before the push, so the names run from Gift1 to Gift3. ShowGifts counts on
    // exactly three spots.
    tree.GiftSprites.push_back(look::Icon(boughs, "Gift" + std::to_string(tree.GiftSprites.size() + 1), "", spot, 112));
  }
  tree.Deco_FX = look::Effect(boughs, "Deco_FX", "Sparkle");
  tree.Deco_FX->object().SetScale(2);
  return tree;
}

}  // namespace tollimo
