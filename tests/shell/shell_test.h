/*
 * Base fixture for tests of the whole game, giving short access to the scene manager, energy, the
 * parental gate and published messages.
 */
#pragma once

#include <map>
#include <string>

#include "engine/scene/scene.h"
#include "framework/messaging/message_broker.h"
#include "profile/player_profile.h"
#include "shell/game_scene_manager.h"
#include "support/game_test.h"
#include "ui/parental_gate/parental_gate_control.h"
#include "ui/popup_manager/popup_manager.h"

/// The running game, with a count of what is published on the paths that a test watches.
class ShellTest : public GameTest, public engine::Tracked {
 protected:
  static tollimo::GameSceneManager& House() { return *tollimo::GameSceneManager::Instance; }

  // The handler keeps its own copy of the path, as it runs after this call has returned.
  void Watch(const std::string& path) {
    tollimo::MessageBroker::Subscribe(path, this, [this, path] { ++published[path]; });
  }

  // UpdateEnergy takes a difference: going from 100 to 25 passes -75.
  static void SetEnergy(int energy) { tollimo::PlayerProfile::UpdateEnergy(energy - tollimo::PlayerProfile::Energy()); }

  // The gate must already be opening; the answer is then tapped digit by digit.
  static void PassGate() {
    pilot::Wait(0.6);
    const std::string answer = tollimo::PopupManager::Instance->ParentControl->CorrectAnswer();
    for (const char digit : answer) pilot::Tap(std::string("Digit") + digit);
  }

  std::map<std::string, int> published;
};
