#pragma once

#include "engine/scene/event.h"

namespace engine {

/// The places in a frame where a system that is not a component does its work.
enum class Phase {
  Input,     ///< First: touches and keys.
  Services,  ///< Before the components' frame steps: web requests, sound, callbacks from the device.
  Tweens,    ///< After the frame steps, delayed calls and routines; before the late steps.
  End,       ///< After everything else.
};

/// Runs the scene, one frame at a time. The window drives it in the game, and a virtual clock in tests.
class FrameLoop {
 public:
  static void Step(double real_seconds);

  /// Calls back in that phase of every frame from now on.
  static void Each(Phase phase, std::function<void()> work);
  /// Calls back once, in the Services phase of the next frame, whatever the time scale.
  static void Post(std::function<void()> work);

  /// Pause and resume strictly alternate: a repeated one does nothing.
  static void Pause();
  static void Resume();
  static bool IsPaused();
  /// Raised with true after the components' pause steps, and with false before their resume steps.
  static Event<bool>& OnPauseChanged();

  /// Asks whoever drives the loop to end it.
  static void RequestQuit();
  static bool IsQuitRequested();
  /// Runs pause (unless paused), quit and destroy.
  static void Quit();
  /// Raised last of all, when no object is left.
  static Event<>& OnQuitDone();

  static void SetTargetFrameRate(int frames_per_second);
  static int TargetFrameRate();
};

}  // namespace engine
