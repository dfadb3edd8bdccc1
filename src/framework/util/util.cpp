#include "framework/util/util.h"

#include "framework/game_config.h"
#include "framework/util/dummy_logger.h"
#include "platform/device.h"

namespace tollimo::Util {

std::string DeviceId() { return platform::Device::Current().UniqueId(); }
std::string DeviceModel() { return platform::Device::Current().Facts().model; }
bool IsLowEndDevice() { return platform::Device::Current().Facts().memory_mb < 1024; }

std::string GetFBAvatarURL(std::string_view fbId) {
  return fbId.empty() ? "" : Format(GameConfig::FB_AVATAR_URL_FORMAT, fbId, GameConfig::FacebookGraphHost());
}

void Log(std::string_view message, const void* context) { DummyLogger::Log(message, context); }
void LogError(std::string_view message) { DummyLogger::LogError(message); }

}  // namespace tollimo::Util
