#pragma once

#include "activities/piano/gift_type.h"
#include "engine/scene/object.h"

namespace engine {
class Button;
}

namespace tollimo {

/// An opened present. A tap sends an animal off to sing at the piano; the football is left to the room.
class BirthdayGift final : public engine::Component {
 public:
  engine::Event<GiftType> OnGiftTapped;
  GiftType type = GiftType::None;
  /// The one on its own object.
  engine::Handle<engine::Button> GiftButton;
  engine::Handle<engine::Object> FX;

  static SpriteDetails GetSpriteDetails(GiftType gift);

  void SetGift(GiftType gift) { type = gift; }
  void ShowFX() { FX->Show(); }
  void GiftTapped();

 private:
  void OnCreate() override;
};

}  // namespace tollimo
