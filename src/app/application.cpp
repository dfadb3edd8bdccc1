/*
 * Prepares a run from the launch options and starts it. Configure has to come before StartGame: it
 * overlays the settings in which StartGame looks up the console flag, picks the data folder and
 * connects the hooks between layers. The console is optional, and a failure to start it is logged
 * while the game goes on.
 */
#include "app/application.h"

#include <stdexcept>

#include "app/scenes.h"
#include "app/wiring.h"
#include "engine/resources/deployment.h"
#include "engine/resources/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/frame_loop.h"
#include "framework/device/etcetera.h"
#include "platform/device.h"
#include "platform/dialog_host.h"
#ifndef __EMSCRIPTEN__
#include "devconsole/http_server.h"
#endif

namespace tollimo {
namespace {

void StartConsole() {
#ifdef __EMSCRIPTEN__
  // The console is served from a listening socket, and a page can open none: whoever asked for it is told so.
  engine::FrameLoop::Post([] {
    platform::DialogHost::Current().Show({.title = "Developer console",
                                          .text = "The developer console is in the desktop game only: a page in a "
                                                  "browser cannot be reached over the network.",
                                          .buttons = {"OK"}});
  });
#else
  try {
    const auto server = std::make_shared<HttpServer>();
    server->Run();
    // The handler's copy of the pointer keeps the server alive after this function returns.
    engine::FrameLoop::OnQuitDone().Add([server] { server->Stop(); });
    engine::Log::Warning("The developer console is at http://localhost:" +
                         std::to_string(engine::Deployment::Integer("console_port")) + "/");
  } catch (const std::exception& error) {
    engine::Log::Warning(std::string("The developer console is off: ") + error.what());
  }
#endif
}

}  // namespace

void Configure(const LaunchOptions& options) {
  // The file is laid first, so that the console options below go over whatever it says.
  if (!options.settings_file.empty()) engine::Deployment::OverlayFile(options.settings_file);
  // Either value turns the console on; "lan" sets console_lan as well.
  if (!options.console.empty()) engine::Deployment::Overlay(R"({"console": true})");
  if (options.console == "lan") engine::Deployment::Overlay(R"({"console_lan": true})");
  if (!options.data_folder.empty()) engine::Resources::SetDataFolder(options.data_folder);
  // Given an error code, the check does not throw by itself: a folder that cannot be examined
  // counts as missing and ends in the exception below.
  if (std::error_code error; !std::filesystem::is_directory(engine::Resources::DataFolder(), error)) {
    throw std::runtime_error("cannot make the data folder " + engine::Resources::DataFolder().string());
  }
  if (!options.notification.empty()) {
    platform::Device::Current().SetLaunchExtra(Etcetera::NOTIFICATION_DATA_EXTRA, options.notification);
  }
  ConnectLayers();
}

void StartGame() {
  LoadFirstScene();
  if (engine::Deployment::Flag("console")) StartConsole();
}

}  // namespace tollimo
