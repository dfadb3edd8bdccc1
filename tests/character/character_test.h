#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "character/main_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/resources/resources.h"
#include "framework/messaging/message_broker.h"
#include "framework/messaging/message_bus.h"
#include "framework/storage/local_storage.h"
#include "profile/player_profile.h"
#include "profile/profile_hooks.h"
#include "shell/game_scene_manager.h"
#include "support/game_test.h"

namespace tollimo {

/// The running game, for a player past the tutorial whose Tollimo wants for nothing unless a test says so.
class CharacterTest : public GameTest, public engine::Tracked {
 protected:
  /// Documents that the new profile depends on are synced by `before`.
  explicit CharacterTest(const std::function<void()>& before = [] {}) {
    before();
    pilot::SkipFirstRun();
    StoreMeters(0.9f, 0.9f, 0.9f);
    MessageBroker::Subscribe("//", this, [this](const std::string& path, const JsonObject& parameters) {
      published[path].push_back(parameters);
    });
  }

  static void StoreMeters(float feed, float clean, float sleep) {
    LocalStorage::Instance().SetFloat("feed", feed);
    LocalStorage::Instance().SetFloat("clean", clean);
    LocalStorage::Instance().SetFloat("sleep", sleep);
  }

  /// Puts a synced copy of a document in place, before it is first read.
  static void Sync(const std::string& name, const std::string& entries) {
    std::filesystem::create_directories(engine::Resources::DataFolder() / "jsons");
    std::ofstream(engine::Resources::DataFolder() / "jsons" / name) << "{\"" << name << "\": [" << entries << "]}";
  }

  /// Up to the end of his greeting.
  void Launch() {
    pilot::Launch();
    ProfileHooks::UnlockAchievement = [this](const std::string& id) { achievements.push_back(id); };
    pilot::Wait(4);
    published.clear();
  }

  static MainController& Boy() { return *MainController::instance; }
  static std::string Pose() { return Boy().animator->State(); }
  static std::string Wearing(const std::string& slot) { return Boy().animator->GetRig().Slot(slot); }
  static void GoTo(RoomNames room) {
    GameSceneManager::Instance->HandleSceneChange(room);
    pilot::Wait(1);
  }
  /// Sends a need message, and waits for the meter to get there.
  static void Fill(GameMessageType need, int percent, const std::string& item = "") {
    MessageBus::Instance().SendMessage({.Type = need, .IntValue = percent, .GameElementId = item});
    pilot::Wait(1);
  }

  std::map<std::string, std::vector<JsonObject>> published;
  std::vector<std::string> achievements;
};

}  // namespace tollimo
