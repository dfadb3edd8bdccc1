#include <emscripten.h>

#include "platform/desktop/desktop_device.h"
#include "platform/web/browser.h"

namespace {

// A browser with a share sheet that takes files is given the picture, its text and the link in it, as a phone's
// sheet is. It must be called soon after a tap, as browsers open the sheet only then.
EM_JS(bool, ShareInTheBrowser, (const char* text, const char* subject, const char* picture, const char* type), {
  if (!navigator.share || !navigator.canShare) return false;
  var shared = {};
  shared.title = UTF8ToString(subject);
  shared.text = UTF8ToString(text);
  var path = UTF8ToString(picture);
  if (path) {
    var name = path.split('/').pop();
    var kind = {};
    kind.type = UTF8ToString(type) || 'image/png';
    shared.files = [new File([FS.readFile(path)], name, kind)];
  }
  if (!navigator.canShare(shared)) return false;
  navigator.share(shared).catch(function(error) { console.warn('tollimo: not shared: ' + error); });
  return true;
});

}  // namespace

namespace platform::web {
namespace {

/// The desktop's device, which a page is in all but its share sheet and what it asks the person to allow.
class BrowserDevice final : public DesktopDevice {
  // A page has no say over the phone's details or its storage: the browser asks whether the page may show
  // notifications, which is how his reminders come, and whether it may use the microphone.
  std::vector<std::string> PermissionsAsked() override {
    return {"Notifications, for his reminders", "Microphone to hear and speak back."};
  }

  void ShowShareSheet(const Share& share) override {
    if (!ShareInTheBrowser(share.text.c_str(), share.subject.c_str(), share.picture.c_str(), share.type.c_str()))
      DesktopDevice::ShowShareSheet(share);
  }
};

}  // namespace

void ShareThroughTheBrowser() { Device::Install(std::make_unique<BrowserDevice>()); }

}  // namespace platform::web
