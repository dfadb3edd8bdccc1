#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine {
class ParticleEffect;
class Sprite;
}  // namespace engine

namespace tollimo {

class TreeItem;

/// The tree that the child decorates. It shows each decoration that a tray publishes, and when the child is done it
/// counts them as used.
class ChristmasTree final : public engine::Component {
  using Item = std::shared_ptr<TreeItem>;
  using Sprites = std::vector<engine::Handle<engine::Sprite>>;

 public:
  /// All the sprites of a list show the same picture.
  Sprites BallSprites, BellSprites, SpecialCharSprites, LightSprites;
  /// The three spots under the tree, which are filled in turn.
  Sprites GiftSprites;
  engine::Handle<engine::Sprite> TopperSprite;
  engine::Handle<engine::ParticleEffect> Deco_FX;

  Item Ball, Bell, SpecialChar, Light, Topper, Gift1, Gift2, Gift3;
  /// The id of each different gift placed since the last reset.
  std::vector<std::string> GiftsUsed;
  /// The spot, from 1, that the next gift fills. A reset leaves it alone.
  int giftindex = 1;

  void ResetTree();
  void UpdateTree(const Item& item);
  void UpdateItemCounts();
  void ShowFX();

  // But for a gift, the decoration that is there already changes nothing.
  void ShowBall(const Item& item);
  void ShowBell(const Item& item);
  void ShowSpecialCharacter(const Item& item);
  void ShowLights(const Item& item);
  void ShowGifts(const Item& item);
  void ShowTopper(const Item& item);

  void ResetBall() { Clear(Ball, BallSprites); }
  void ResetBell() { Clear(Bell, BellSprites); }
  void ResetSpecialCharacter() { Clear(SpecialChar, SpecialCharSprites); }
  void ResetLights() { Clear(Light, LightSprites); }
  void ResetTopper();
  void ResetGifts();

 private:
  void OnCreate() override;

  static void Clear(Item& shown, const Sprites& sprites);
};

/// "Tree", about that place. Its object is a button.
ChristmasTree& BuildChristmasTree(engine::Object& parent, engine::Vec2 at);

}  // namespace tollimo
