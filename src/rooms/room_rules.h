#pragma once

#include <string>

namespace engine {
class Component;
}

/// The rules that all rooms keep: when a tap may start something, what it costs, and how a room is left.
namespace tollimo {

class DailyItem;
enum class CutSceneType;

/// Input is on, and neither a playlist nor a cut-scene is playing.
bool CanStartActivity();

/// Takes the item's energy from the player; in the tutorial everything is free. When there is too little, it opens
/// the low-energy popup with `via`, which names the tap, and answers false.
bool PayForActivity(const DailyItem& item, const std::string& via);

/// Counts a use and plays a scene that costs nothing. False, with neither done, while another scene plays.
bool PlayFreeScene(CutSceneType scene, void (*count)(int));

/// Ends Tollimo's dance, if any, and has him begin the next one.
void StartNextDance();
bool IsDanceSong(const std::string& song);
/// The living room's music player, as the current theme dresses it.
std::string MusicPlayerPicture();

/// Takes from the clean meter what the game settings give for a meal, or else the percentage points given here.
void SoilTollimo(int fallbackCleanAmount);

/// What a room's close button does.
void CloseRoom(engine::Component& room);

/// For a room's OnHide: the whole scene is going, so there is nobody left to tidy up for.
bool IsSceneEnding(const engine::Component& room);

bool HasNetwork();

}  // namespace tollimo
