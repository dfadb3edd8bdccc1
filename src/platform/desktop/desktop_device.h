#pragma once

#include <map>
#include <set>

#include "platform/device.h"
#include "platform/dialog_host.h"

namespace platform {

/// A Linux desktop that answers as a phone would. Its facts are the machine's own; what a phone would show in front of
/// the game is a dialog in the window; its identity and granted permissions are files in the data folder.
class DesktopDevice : public Device {
 public:
  const DeviceFacts& Facts() override;
  GraphicsFacts Graphics() override;
  std::string UniqueId() override;
  int ApiLevel() override;
  PackageInfo Package() override;
  Reachability InternetReachability() override;
  std::optional<Telephony> TelephonyService() override;

  std::filesystem::path FilesFolder() override;
  std::optional<std::filesystem::path> ExternalFilesFolder() override { return FilesFolder(); }
  std::filesystem::path PicturesFolder() override;
  std::filesystem::path CacheFolder() override;

  bool HasPermission(const std::string& permission) override { return Granted().contains(permission); }
  void RequestPermissions(const std::vector<std::string>& permissions, int request_code) override;

  std::optional<std::string> LaunchExtra(const std::string& key) override { return _extras[key]; }
  void SetLaunchExtra(const std::string& key, std::optional<std::string> value) override {
    _extras[key] = std::move(value);
  }
  /// No phone application is installed on a desktop, and no store refers anyone to it.
  std::shared_ptr<NativeObject> LaunchIntentFor(const std::string&) override { return nullptr; }
  std::string InstallReferrer() override { return {}; }

  void ShowAlert(const std::string& title, const std::string& message, std::vector<std::string> buttons,
                 std::function<void(const std::string&)> on_button) override;
  void ShowProgress(const std::string& title, const std::string& message) override;
  void HideProgress() override;
  void ShowWebView(const std::string& url) override;
  void ComposeMail(const Mail& mail) override;
  bool CanComposeSms() override { return false; }
  void ComposeSms(const std::string& body) override;
  void ShowShareSheet(const Share& share) override;
  void PlayMovie(const Movie& movie) override;
  /// A window has no system bars to hide, so the wish is only noted.
  void SetImmersive(bool immersive) override { _immersive = immersive; }
  bool IsImmersive() const { return _immersive; }
  bool OpenUrl(const std::string& url) override;

 protected:
  /// The one way out of the game, for an address that has been checked.
  virtual bool OpenOutside(const std::string& url);

 private:
  std::set<std::string>& Granted();
  /// A dialog that offers to open the address outside the game, if it is one that may be opened.
  void OfferToOpen(std::string title, std::string text, const std::string& url);

  std::optional<DeviceFacts> _facts;
  std::string _unique_id;
  std::optional<std::set<std::string>> _granted;
  std::map<std::string, std::optional<std::string>> _extras;
  std::optional<DialogHost::Id> _progress;
  bool _immersive = false;
};

}  // namespace platform
