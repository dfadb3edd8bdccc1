#pragma once

#include "engine/scene/object.h"
#include "shell/room_names.h"

namespace tollimo {

/// The big soap bubble that jumps to wherever the child taps while Tollimo blows bubbles. At other times it rests far
/// to the left of the screen.
class BubbleControlScript final : public engine::Component {
 public:
  bool ShouldMove = false;

  /// Puts it at its resting place for that room.
  void SetPosition(RoomNames room);
  /// Sends it out of sight, at the height where it is.
  void ResetPosition();

 private:
  void OnCreate() override;
  void OnFrame() override;
};

/// A bubble at rest, as "BubbleControl", for a room that has the bubble scene.
BubbleControlScript& BuildSoapBubble(engine::Object& room);

}  // namespace tollimo
