#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace tollimo {

enum class RoomNames;

/// A part of Tollimo's body that reacts to a touch with a move and a sound, and fills the play meter afterwards.
class AnimTrigger final : public engine::Component {
 public:
  /// Its name, which is also its animator trigger and its sound.
  std::string m_var;
  /// The touches since he was last knocked over. Only "GetHit" counts them.
  int hitCount = 0;
  std::string m_GameElementId;
  bool isInRain = false;

  explicit AnimTrigger(std::string name) : m_var(std::move(name)) {}

  void Play(engine::Animator& animator);
  /// Every zone hears the end of every sound.
  void HandleClipFinished(const std::string& clipName);
  void HandleSceneChanged(RoomNames room);
  void Finished();

 private:
  void OnStart() override;
};

}  // namespace tollimo
