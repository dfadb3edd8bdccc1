#pragma once

#include "shell/cutscenes/cut_scene_manager.h"

namespace tollimo {

/// Tells a room of each cut-scene that ends while the room is shown.
template <class Room>
void ListenToCutScenes(Room* room, void (Room::*handler)(CutSceneType)) {
  CutSceneManager::instance->OnCutSceneFinished.Add(room, [=](CutSceneType type, GameMessageType, const std::string&) {
    if (room->ActiveInHierarchy()) (room->*handler)(type);
  });
}

}  // namespace tollimo
