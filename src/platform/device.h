#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/system.h"

namespace platform {

/// Anything that the operating system hands out. Letting go of the last reference releases it.
struct NativeObject {
  virtual ~NativeObject() = default;
};

enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
std::string ToString(Reachability reachability);

/// What does not change during a run. A text that the device does not know is empty, a number 0.
struct DeviceFacts {
  std::string platform;
  std::string manufacturer;
  std::string model;
  /// The hardware's code name.
  std::string device;
  /// What its owner calls it. It may hold a person's name, so it is never sent anywhere.
  std::string name;
  std::string os_release;
  std::string os_description;
  /// Such as "en".
  std::string language;
  int memory_mb = 0;
  int processor_count = 0;
  std::string processor_type;
};

using GraphicsFacts = engine::GraphicsInfo;

struct PackageInfo {
  std::string version_name;
  int version_code = 0;
};

struct Telephony {
  std::string operator_name;
  std::string country_iso;
};

struct Mail {
  std::string to;
  std::string subject;
  std::string text;
  bool is_html = false;
};

struct Share {
  std::string text;
  std::string subject;
  std::string chooser_title;
  /// Empty for none.
  std::filesystem::path picture;
  /// The media type of the picture; empty to let the device tell.
  std::string type;
};

struct Movie {
  enum class Scaling { None, AspectFit, Fill };
  std::string path_or_url;
  std::uint32_t background = 0;
  bool show_controls = false;
  Scaling scaling = Scaling::None;
  bool close_on_touch = false;
};

/// Everything that the game asks of the machine it runs on. Main thread only.
class Device : public NativeObject {
 public:
  /// The desktop, unless another was installed.
  static Device& Current();
  static void Install(std::unique_ptr<Device> device);

  virtual const DeviceFacts& Facts() = 0;
  virtual GraphicsFacts Graphics() = 0;
  virtual std::string UniqueId() = 0;
  virtual int ApiLevel() = 0;
  virtual PackageInfo Package() = 0;
  virtual Reachability InternetReachability() = 0;
  bool IsOnline() { return InternetReachability() != Reachability::NotReachable; }
  /// None on a device that is no telephone.
  virtual std::optional<Telephony> TelephonyService() = 0;

  virtual std::filesystem::path FilesFolder() = 0;
  virtual std::optional<std::filesystem::path> ExternalFilesFolder() = 0;
  virtual std::filesystem::path PicturesFolder() = 0;
  virtual std::filesystem::path CacheFolder() = 0;

  /// What the person will be asked to allow, each as the game names it before the asking: a phone asks for its
  /// details, its storage and the microphone.
  virtual std::vector<std::string> PermissionsAsked() {
    return {"Phone details and storage to save data", "Microphone to hear and speak back."};
  }
  virtual bool HasPermission(const std::string& permission) = 0;
  /// The outcome shows at a later `HasPermission`.
  virtual void RequestPermissions(const std::vector<std::string>& permissions, int request_code) = 0;

  /// What the game was started with, such as the data of a tapped reminder. Setting none removes it.
  virtual std::optional<std::string> LaunchExtra(const std::string& key) = 0;
  virtual void SetLaunchExtra(const std::string& key, std::optional<std::string> value) = 0;
  /// Null when that application is not installed.
  virtual std::shared_ptr<NativeObject> LaunchIntentFor(const std::string& package) = 0;
  /// Empty, or a JSON object.
  virtual std::string InstallReferrer() = 0;

  /// Calls back on a later frame with the label of the tapped button.
  virtual void ShowAlert(const std::string& title, const std::string& message, std::vector<std::string> buttons,
                         std::function<void(const std::string&)> on_button) = 0;
  virtual void ShowProgress(const std::string& title, const std::string& message) = 0;
  virtual void HideProgress() = 0;
  virtual void ShowWebView(const std::string& url) = 0;
  virtual void ComposeMail(const Mail& mail) = 0;
  virtual bool CanComposeSms() = 0;
  virtual void ComposeSms(const std::string& body) = 0;
  virtual void ShowShareSheet(const Share& share) = 0;
  virtual void PlayMovie(const Movie& movie) = 0;
  virtual void SetImmersive(bool immersive) = 0;
  /// Hands a web, mail or store address to the application for it. False for any other.
  virtual bool OpenUrl(const std::string& url) = 0;
};

}  // namespace platform
