#pragma once

#include <functional>

#include "framework/models/json.h"

/// What those who offer a rewarded video need to know of the network and the ad providers.
namespace tollimo::video_offer {

bool IsOnline();
/// Whether a provider has a video loaded, online or not.
bool IsReady();
/// The analytics parameters "PROV" and "PROV_AVAIL".
JsonObject Providers();
void Show(std::function<void(bool watched)> done, std::function<void()> closed);

}  // namespace tollimo::video_offer
