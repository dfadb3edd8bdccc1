#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/analytics_services.h"

/// On the desktop the analytics services send nothing anywhere. Each call becomes one line of JSON in a journal in the
/// data folder, with the members "time", "service" and "call", and "name" and "properties" where the call has them.
/// API keys are never written.
namespace platform::analytics_journal {

/// A journal that would outgrow this replaces the previous one, and a new one begins.
inline constexpr std::uintmax_t kMaxBytes = 256 * 1024;

std::filesystem::path Path();
std::filesystem::path PreviousPath();
/// A line that cannot be written is dropped: statistics are not worth troubling the game for.
void Record(const char* service, const char* call, const std::string& name = "",
            const EventProperties& properties = {});

}  // namespace platform::analytics_journal
