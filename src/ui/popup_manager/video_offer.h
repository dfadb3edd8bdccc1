#pragma once

#include <functional>
#include <string>

#include "framework/models/json.h"

/// The steps that every offer of a rewarded video shares.
namespace tollimo::video_offer {

bool IsOnline();
/// Whether a provider has a video loaded, online or not.
bool IsReady();
/// Online and ready.
bool IsAvailable();
/// The analytics parameters "PROV" and "PROV_AVAIL".
JsonObject Providers();
/// The analytics parameters "VID_AVAIL" and "PROV_AVAIL".
JsonObject Availability();
/// Asks for the connection to be checked.
void AlertOffline(const std::string& title);

/// Pauses all sound, and has Tollimo neither listen nor talk.
void SilenceGame();
void ResumeGame();
/// Either callback may be the only one to come, so resume the game in both.
void Show(std::function<void(bool watched)> done, std::function<void()> closed);

// How a video for energy or coins ends. Each counts and publishes it, with the Providers() from before the show.
void GrantEnergy(const JsonObject& providers);
void GrantCoins(int coins, const JsonObject& providers);
/// These two also tell why there is no reward.
void RefuseEnergy(const JsonObject& providers);
void RefuseCoins(const JsonObject& providers, const std::function<void()>& beforeAlert);

}  // namespace tollimo::video_offer
