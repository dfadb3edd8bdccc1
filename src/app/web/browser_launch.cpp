#include "app/web/browser_launch.h"

#include <stdexcept>

#include "engine/resources/deployment.h"
#include "engine/resources/log.h"
#include "engine/scene/frame_loop.h"
#include "platform/web/browser.h"

namespace tollimo {
namespace {

// Only what a parent could choose in the game itself. An address is anyone's to write and to send as a link: a setting
// that names a host, a key, a salt or a path would hand the child's game to whoever wrote it.
constexpr std::string_view kSetByTheAddress[] = {"online"};

}  // namespace

void LaunchInTheBrowser(LaunchOptions& options) {
  if (options.data_folder.empty()) options.data_folder = platform::web::kDataFolder;
  if (auto notification = platform::web::AddressParameter("notification"); !notification.empty()) {
    options.notification = std::move(notification);
  }
  if (const auto settings = platform::web::AddressParameter("settings"); !settings.empty()) {
    try {
      for (const std::string& key : engine::Deployment::OverlayOnly(settings, kSetByTheAddress)) {
        engine::Log::Warning("The address may not set \"" + key + "\": the game keeps its own");
      }
    } catch (const std::exception& error) {
      throw std::runtime_error(std::string("the settings in the address are refused: ") + error.what());
    }
  }
  platform::web::Start();
  // A page cannot close its tab: once the player has chosen to quit, the browser goes back to where the person came
  // from, or, with nowhere to go, the page shows him waving goodbye (goodbye.js).
  engine::FrameLoop::OnQuitDone().Add([] { platform::web::LeavePage(); });
}

}  // namespace tollimo
