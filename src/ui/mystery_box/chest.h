#pragma once

#include <string>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace engine {
class Sprite;
}

namespace tollimo {

/// The look of a large mystery box, whose lid can rattle and fly off. It is shut each time it is shown.
class Chest final : public engine::Component {
 public:
  static constexpr engine::Vec2 kSize{220, 200};

  /// Adds the pictures to its object.
  void Assemble();
  void SetSkin(const std::string& spinType);
  /// Something wants to get out: the harder, from 0 to 1, the more the lid jumps and the light shines through.
  void Strain(float effort);
  void Burst();

 private:
  void OnHide() override;

  engine::Handle<engine::Sprite> _light, _body, _lid;
  engine::Tween _flight;
};

/// A shut box of the free kind.
Chest& BuildChest(engine::Object& parent, const std::string& name, engine::Vec2 at = {});

}  // namespace tollimo
