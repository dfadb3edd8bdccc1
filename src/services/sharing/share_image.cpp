/*
 * Saves the screen as a PNG in the data folder, moves it to the device's pictures and opens the
 * share sheet with it. The work is a routine that first waits for the end of the frame, so that
 * the picture is taken of a finished one. While it runs, isProcessing turns further taps away.
 */
#include "services/sharing/share_image.h"

#include "engine/render/renderer.h"
#include "engine/resources/log.h"
#include "engine/resources/resources.h"
#include "framework/game_config.h"
#include "framework/messaging/message_broker.h"
#include "framework/util/util.h"
#include "platform/device.h"
#include "shell/game_scene_manager.h"

namespace tollimo {
namespace {

namespace fs = std::filesystem;

constexpr char shareText[] = "Tollimo\n";
constexpr char gameLink[] = "Download the game on play store at \n";
constexpr char subject[] = "Tollimo";
constexpr char imageName[] = "TollimoSelfie";

// Month 3, day 5 at 9:07:02 gives a name that ends in "-03-05-090702.png". The name is only exact
// to the second, so two pictures taken within one second share it.
std::string FileName(const DateTime& time) {
  return Util::Format("{0}{1:0000}-{2:00}-{3:00}-{4:00}{5:00}{6:00}.png", imageName, time.Year(), time.Month(),
                      time.Day(), time.Hour(), time.Minute(), time.Second());
}

/// Where the file lies afterwards. A picture that is already there is never replaced.
fs::path MoveToPictures(const fs::path& file) {
  const fs::path target = platform::Device::Current().PicturesFolder() / file.filename();
  // Not a rename: the folder may be on another disk.
  std::error_code error;
  // Without further options copy_file refuses a target that exists. After this or another failure
  // the file still lies in the data folder, and that path is shared instead.
  if (!fs::copy_file(file, target, error)) return file;
  fs::remove(file, error);
  return target;
}

}  // namespace

void ShareImage::shareImage() {
  if (isProcessing) return;
  GameSceneManager::Instance->PlaySoundFX("CameraClick");
  MessageBroker::Publish(Messages::HomeScreenshotTap);
  StartRoutine(ShareScreenshot());
}

engine::Routine ShareImage::ShareScreenshot() {
  isProcessing = true;
  co_await engine::EndOfFrame();
  const fs::path destination = engine::Resources::DataFolder() / FileName(DateTime::Now());
  try {
    const bool exists = engine::Renderer::SaveScreenshot(destination);
    Util::Log(destination.string());
    Util::LogError(Util::Format("LOG ERROR  File.Exists(destination)  {0}", exists));
    if (!exists) throw std::runtime_error("the picture could not be written");
    platform::Device::Current().ShowShareSheet({
        .text = Util::Format("{0}{1}{2}", shareText, gameLink, GameConfig::ScreenshotShareURL()),
        .subject = subject,
        .picture = MoveToPictures(destination),
        .type = "image/png",
    });
  } catch (const std::exception& error) {
    engine::Log::Warning(std::string("CAN'T SHARE IMAGE: ") + error.what());
  }
  // Reached after a caught exception too. If the flag stayed set, shareImage would ignore each tap
  // until the component is hidden.
  isProcessing = false;
}

}  // namespace tollimo
