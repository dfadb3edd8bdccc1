/*
 * Turns what a phone would hand to other applications into dialogs. Web pages, videos and mail go
 * through OfferToOpen, which shows an Open button only for an address that passes MayOpen; OpenUrl
 * makes the same check but opens without a dialog. Both end in OpenOutside. The progress dialog's
 * id is kept so that it can be closed later.
 */
#include <algorithm>

#include "engine/net/http_request.h"
#include "engine/resources/log.h"
#include "engine/scene/frame_loop.h"
#include "platform/desktop/desktop_device.h"

namespace platform {
namespace {

constexpr char kClose[] = "Close";

// Addresses come from documents and servers. Any other scheme, or a file's name, could start a program.
bool MayOpen(std::string_view url) {
  const bool known = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:");
  // Blanks and control characters are refused even after a known scheme; a proper address has them
  // percent-encoded.
  return known && std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

void Tell(std::string title, std::string text) {
  DialogHost::Current().Show({std::move(title), std::move(text), {}, {kClose}});
}

// A dialog would shrink all of its text until the longest address fitted on one line.
std::string BreakLongWords(std::string_view text) {
  constexpr int kLongest = 32;
  std::string broken;
  for (int length = 0; const unsigned char c : text) {
    length = c <= ' ' ? 0 : length + 1;
    // A word of 40 ASCII characters is broken before its 33rd, giving lines of 32 and 8. A break
    // never comes before a byte from 0x80 up, so no UTF-8 character is split, though such bytes
    // add to the length.
    if (length > kLongest && c < 0x80) {
      broken += '\n';
      length = 1;
    }
    broken += static_cast<char>(c);
  }
  return broken;
}

std::string MailAddress(const Mail& mail) {
  std::string to = engine::PercentEncode(mail.to);
  // The last %40 is the @ between name and host and is put back; an earlier one stays encoded as
  // part of the name.
  if (const std::size_t at = to.rfind("%40"); at != to.npos) to.replace(at, 3, "@");
  return "mailto:" + to + "?subject=" + engine::PercentEncode(mail.subject) +
         "&body=" + engine::PercentEncode(mail.text);
}

}  // namespace

void DesktopDevice::ShowAlert(const std::string& title, const std::string& message, std::vector<std::string> buttons,
                              std::function<void(const std::string&)> on_button) {
  // The names are copied here because the vector itself is moved into the dialog below; the
  // answer's number is looked up in the copy.
  const auto answer = [buttons, on_button = std::move(on_button)](int button) {
    if (on_button) on_button(buttons.at(button));
  };
  DialogHost::Current().Show({.title = title, .text = message, .buttons = std::move(buttons), .on_answer = answer});
}

void DesktopDevice::ShowProgress(const std::string& title, const std::string& message) {
  // Showing a second progress dialog over the first would overwrite the first one's id, and
  // nothing could close it any more.
  HideProgress();
  _progress = DialogHost::Current().Show({.title = title, .text = message});
}

void DesktopDevice::HideProgress() {
  if (_progress) DialogHost::Current().Close(*_progress);
  _progress.reset();
}

void DesktopDevice::OfferToOpen(std::string title, std::string text, const std::string& url) {
  if (!MayOpen(url)) return Tell(std::move(title), std::move(text));
  const auto answer = [this, url](int button) {
    if (button == 0) OpenOutside(url);
  };
  DialogHost::Current().Show({std::move(title), std::move(text), {}, {"Open", kClose}, answer});
}

void DesktopDevice::ShowWebView(const std::string& url) { OfferToOpen("Web page", url, url); }

void DesktopDevice::PlayMovie(const Movie& movie) { OfferToOpen("Video", movie.path_or_url, movie.path_or_url); }

void DesktopDevice::ComposeMail(const Mail& mail) {
  // The blank lines at the top are room for the writer, and would only waste the dialog's.
  const std::string text = mail.text.substr(std::min(mail.text.find_first_not_of('\n'), mail.text.size()));
  // Only the dialog gets the trimmed text; the address is built from the whole mail.
  OfferToOpen(mail.subject, "To: " + mail.to + "\n\n" + text, MailAddress(mail));
}

void DesktopDevice::ComposeSms(const std::string& body) { Tell("Text message (simulated)", body); }

void DesktopDevice::ShowShareSheet(const Share& share) {
  // A phone's share sheet is another application, from which the game comes back as from any pause.
  const auto come_back = [](int) {
    // Posted, so that the pause and resume run outside the dialog's callback.
    engine::FrameLoop::Post([] {
      engine::FrameLoop::Pause();
      engine::FrameLoop::Resume();
    });
  };
  const std::string text = share.text.starts_with(share.subject) ? share.text : share.subject + "\n" + share.text;
  DialogHost::Current().Show({"Share (simulated)", BreakLongWords(text), share.picture, {kClose}, come_back});
}

bool DesktopDevice::OpenUrl(const std::string& url) {
  // This comes before MayOpen, which would refuse the scheme.
  if (url.starts_with("market://")) {
    Tell("App store (simulated)", "On a phone, the game's page in the store would open now.");
    return true;
  }
  if (MayOpen(url)) return OpenOutside(url);
  engine::Log::Warning("[Device] Only web and mail addresses are opened");
  return false;
}

bool DesktopDevice::OpenOutside(const std::string& url) { return engine::System::OpenUrl(url); }

}  // namespace platform
