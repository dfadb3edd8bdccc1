#pragma once

#include "engine/scene/object.h"

namespace engine {
class Button;
}

namespace tollimo {

namespace LocationNames {
inline constexpr char Italy[] = "Italy";
inline constexpr char France[] = "France";
inline constexpr char Egypt[] = "Egypt";
}  // namespace LocationNames

/// Where Tollimo stands on a trip. The place itself is the shell's background.
class TravelRoomScene final : public engine::Component {
 public:
  /// The puff that he arrives in.
  engine::Handle<engine::Object> TravelFX;
  engine::Handle<engine::Button> CloseButton;

  /// Goes home, past an interstitial ad if there is one.
  void CloseButtonTapped();

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;
};

/// The room, hidden, as "TravelRoom".
TravelRoomScene& BuildTravelRoom(engine::Object& parent);

}  // namespace tollimo
