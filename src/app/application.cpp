#include "app/application.h"

#include <stdexcept>

#include "app/scenes.h"
#include "app/wiring.h"
#include "engine/resources/deployment.h"
#include "engine/resources/resources.h"
#include "framework/device/etcetera.h"
#include "platform/device.h"

namespace tollimo {

void Configure(const LaunchOptions& options) {
  if (!options.settings_file.empty()) engine::Deployment::OverlayFile(options.settings_file);
  if (!options.data_folder.empty()) engine::Resources::SetDataFolder(options.data_folder);
  if (std::error_code error; !std::filesystem::is_directory(engine::Resources::DataFolder(), error)) {
    throw std::runtime_error("cannot make the data folder " + engine::Resources::DataFolder().string());
  }
  if (!options.notification.empty()) {
    platform::Device::Current().SetLaunchExtra(Etcetera::NOTIFICATION_DATA_EXTRA, options.notification);
  }
  ConnectLayers();
}

void StartGame() { LoadFirstScene(); }

}  // namespace tollimo
