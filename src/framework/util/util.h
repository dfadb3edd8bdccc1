#pragma once

#include "framework/util/collections.h"
#include "framework/util/date_time.h"
#include "framework/util/text.h"

/// The everyday utilities. Those that need more stand beside this file: documents.h, files.h, xml.h, http.h,
/// display.h and trajectory.h.
namespace tollimo::Util {

std::string DeviceId();
std::string DeviceModel();
/// Less than 1024 MB of memory.
bool IsLowEndDevice();

/// Empty for an empty id.
std::string GetFBAvatarURL(std::string_view fbId);

/// The game's debug log, which this release discards. What must be seen goes to the engine's log.
void Log(std::string_view message, const void* context = nullptr);
void LogError(std::string_view message);

}  // namespace tollimo::Util
