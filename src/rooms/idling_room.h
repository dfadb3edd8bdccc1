#pragma once

#include "engine/scene/component.h"

namespace tollimo {

/// The base of a room in which Tollimo makes a little move of his own whenever nothing has happened for a while.
class IdlingRoom : public engine::Component {
 public:
  /// The next move is due.
  bool CanAnimate = false;
  /// The seconds between two moves.
  float SuggestionTimeInterval = 5;

  void SetCanAnimate() { CanAnimate = true; }
  /// Starts the wait for the next move anew.
  void SetAnimateTimer(float extraSeconds = 0) {
    CanAnimate = false;
    CancelInvoke("SetCanAnimate");
    Invoke("SetCanAnimate", SuggestionTimeInterval + extraSeconds, &IdlingRoom::SetCanAnimate);
  }
};

}  // namespace tollimo
