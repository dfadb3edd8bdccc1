#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tollimo {

class Outfit;

/// A card of the outfit carousel.
class OutfitButton final : public engine::Component {
 public:
  engine::Handle<engine::Sprite> outfitSprite;
  /// The mark of the outfit being worn.
  engine::Handle<engine::Sprite> IsSelectedSprite;
  engine::Handle<engine::Label> OutfitLabel;

  const std::shared_ptr<Outfit>& ButtonOutfit() const { return _outfit; }
  void SetButtonOutfit(std::shared_ptr<Outfit> outfit);
  void UpdateUI();

 private:
  void OnCreate() override;

  std::shared_ptr<Outfit> _outfit;
};

}  // namespace tollimo
