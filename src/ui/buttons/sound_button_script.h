#pragma once

#include "engine/scene/object.h"

namespace engine {
class Button;
}

namespace tollimo {

/// The button that switches all sound off and on. Its object must be active at launch, when it applies the saved
/// switch.
class SoundButtonScript final : public engine::Component {
 public:
  engine::Handle<engine::Button> m_SoundButton;
  engine::Handle<engine::Object> SoundOffImage;

  void SoundButtonOnTap();
  /// Stores the switch, and mutes or unmutes the sound manager and Tollimo's voice. The button's picture follows.
  static void SwitchSound(bool on);

 private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace tollimo
