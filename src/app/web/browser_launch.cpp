#include "app/web/browser_launch.h"

#include <emscripten.h>

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/resources/deployment.h"
#include "engine/resources/log.h"
#include "engine/scene/frame_loop.h"
#include "platform/web/browser.h"
#include "shell/game_scene_manager.h"

namespace tollimo {
namespace {

// Only what a parent could choose in the game itself. An address is anyone's to write and to send as a link: a setting
// that names a host, a key, a salt or a path would hand the child's game to whoever wrote it.
constexpr std::string_view kSetByTheAddress[] = {"online"};
// A line for each key left out, up to so many: an address of thousands of keys would otherwise hold the page as long
// as the console takes their lines.
constexpr std::size_t kKeysTold = 10;
// A thousand times as long as the settings that a parent could choose ({"online":false} is 16 characters). Longer ones
// are refused whole, unread: reading megabytes of them, only to leave each out, held the page's start half a second.
constexpr std::size_t kLongestSettings = 16 * 1024;

}  // namespace

void LaunchInTheBrowser(LaunchOptions& options) {
  if (options.data_folder.empty()) options.data_folder = platform::web::kDataFolder;
  if (auto notification = platform::web::AddressParameter("notification"); !notification.empty()) {
    options.notification = std::move(notification);
  }
  if (const auto length = platform::web::AddressParameterLength("settings"); length > kLongestSettings) {
    engine::Log::Warning("The address may not set " + std::to_string(length) +
                         " characters of settings, more than a parent could choose: the game keeps its own");
  } else if (const auto settings = platform::web::AddressParameter("settings"); !settings.empty()) {
    try {
      const auto left_out = engine::Deployment::OverlayOnly(settings, kSetByTheAddress);
      for (std::size_t at = 0; at < std::min(left_out.size(), kKeysTold); ++at) {
        engine::Log::Warning("The address may not set \"" + left_out[at] + "\": the game keeps its own");
      }
      if (left_out.size() > kKeysTold) {
        engine::Log::Warning("The address may not set " + std::to_string(left_out.size() - kKeysTold) +
                             " more settings: the game keeps its own");
      }
    } catch (const std::exception& error) {
      // Anyone may send a link with settings that cannot be read, so they are one more thing the address may not set,
      // refused whole; the desktop's settings file, which the person chose, stops the game with its error instead.
      engine::Log::Warning(std::string("The address may not set settings that cannot be read (") + error.what() +
                           "): the game keeps its own");
    }
  }
  platform::web::Start();
  // A page cannot close its tab: once the player has chosen to quit, the browser goes back to where the person came
  // from, or, with nowhere to go, the page shows him waving goodbye (goodbye.js).
  engine::FrameLoop::OnQuitDone().Add([] { platform::web::LeavePage(); });
  // What the page can see of the game, as its tests do: whether it is past the splash with no loading screen over the
  // room, and so takes the child's touches. A page's house waits for its pack, a while after the first frame.
  engine::FrameLoop::Each(engine::Phase::Tweens, [] {
    static bool shown = false;
    const bool inARoom = GameSceneManager::Instance && !GameSceneManager::Instance->isLoading();
    if (inARoom != std::exchange(shown, inARoom)) EM_ASM({ Module.gameInARoom = !!$0; }, inARoom);
  });
}

}  // namespace tollimo
