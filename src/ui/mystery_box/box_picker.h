#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace tollimo {

class SpinRewardItem;

/// What the pick-a-box screens have in common: the boxes, a prize for each, and the trimmings of the reveal.
class BoxPicker : public engine::Component {
 public:
  /// Child 0 of each is its Chest.
  std::vector<engine::Handle<engine::Button>> Boxes;
  /// One for each box. Child 0 of each is its amount label.
  std::vector<engine::Handle<engine::Sprite>> AllRewards;
  engine::Handle<engine::Label> RewardLabel;
  engine::Handle<engine::Object> ChooseLabel, SunBurst, BlastFX, ConfettiFX;
  /// The sides of the squares that the prize won, and each of the others, are fitted into.
  float RewardSide = 230, OtherRewardSide = 120;

  /// Null when the draw gave nothing.
  std::shared_ptr<SpinRewardItem> FinalRewardItem;
  /// What the other boxes turn out to have held, by box.
  std::vector<std::shared_ptr<SpinRewardItem>> RewardItems;
  engine::Handle<engine::Sprite> RewardSprite;
  engine::Handle<engine::Object> SelectedBox;
  bool isSelected = false;

  virtual void BoxButtonTapped(engine::Object& box) = 0;

 protected:
  /// As good as gone.
  static constexpr float kSpeck = 0.01f;

  void OnCreate() override;
  /// Draws the prizes of a new showing, and puts all that belongs to the reveal out of sight.
  void Prepare(const std::string& spinType);
  void ResetRewardSprites();
  /// False when a box has been chosen already.
  bool Select(engine::Object& box);
  std::size_t SelectedIndex() const;
  std::vector<std::size_t> OtherBoxes() const;
  /// Those of them that the draw has a prize for.
  std::vector<std::size_t> OtherRewards() const;
  /// Gives each prize sprite its picture, where its box now stands. They stay hidden.
  void DressRewards();
  void ShowBlast();
  /// Shows the rays, the confetti and the label, which is still a speck.
  void Celebrate();
};

/// Fills a screen with four boxes and all that a picker needs around them.
void BuildBoxPicker(BoxPicker& picker);

}  // namespace tollimo
