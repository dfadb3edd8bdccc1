/*
 * Plays the login, profile and sharing calls with dialogs and a token in the service's records.
 * The token is the whole session: Login stores one, Logout empties it, and AccessToken reads it
 * back at each call. Login and sharing check the network first and post their failure if there is
 * none; otherwise the dialog's answer raises the event. Initialization, login behaviour and app
 * activation are just written to the analytics journal.
 */
#include "platform/desktop/simulated_facebook.h"

#include <fmt/format.h>

#include "engine/net/http_request.h"
#include "engine/render/texture.h"
#include "engine/resources/deployment.h"
#include "engine/resources/resources.h"
#include "engine/scene/frame_loop.h"
#include "engine/time/random.h"
#include "platform/desktop/analytics_journal.h"
#include "platform/device.h"
#include "platform/dialog_host.h"

namespace platform {
namespace {

using analytics_journal::Record;
using engine::FrameLoop;

constexpr char kService[] = "Facebook";
constexpr char kTitle[] = "Facebook (simulated)";
constexpr char kToken[] = "token";
constexpr char kAvatar[] = "TestAccountAvatar";
constexpr char kCancelled[] = "Cancelled";

}  // namespace

FacebookPlugin& FacebookPlugin::Current() { return SimulatedFacebook::Instance(); }

SimulatedFacebook& SimulatedFacebook::Instance() {
  static SimulatedFacebook service;
  return service;
}

void SimulatedFacebook::Init(bool) { Record(kService, "Init"); }

void SimulatedFacebook::SetLoginBehaviour(LoginBehaviour behaviour) {
  Record(kService, "SetLoginBehaviour", std::to_string(static_cast<int>(behaviour)));
}

void SimulatedFacebook::ActivateApp() { Record(kService, "ActivateApp"); }
void SimulatedFacebook::DeactivateApp() { Record(kService, "DeactivateApp"); }

void SimulatedFacebook::Login(const std::vector<std::string>& read_permissions) {
  // Posted, so that the failure is not raised while the caller is still inside Login.
  if (!Device::Current().IsOnline()) return FrameLoop::Post([this] { OnLoginFailed(kServiceUnreachable); });
  const auto answer = [this](int button) {
    // Buttons count from 0 in the order given to the dialog, so 0 is "Allow".
    if (button != 0) return OnLoginFailed(kCancelled);
    // Stored before the event, so that a listener to OnSessionOpened already finds a valid
    // session. Each login gets a new token.
    _records.Set(kToken, engine::Random::Guid());
    OnSessionOpened();
  };
  DialogHost::Current().Show({
      .title = kTitle,
      .text = fmt::format("Log in as Test Parent and allow: {}.\nThis is a test account. Nothing leaves this computer.",
                          fmt::join(read_permissions, ", ")),
      .buttons = {"Allow", "Cancel"},
      .on_answer = answer,
      .icon = kAvatar,
  });
}

// An empty token means logged out; AccessToken turns it into none.
void SimulatedFacebook::Logout() { _records.Set(kToken, ""); }

std::optional<std::string> SimulatedFacebook::AccessToken() {
  std::string token = _records.Text(kToken);
  return token.empty() ? std::nullopt : std::optional(std::move(token));
}

void SimulatedFacebook::Graph(const std::string& path, const std::string& method, GraphCallback callback) {
  // The request is judged now, while path and method still exist, but the network and the session
  // are judged when the reply runs.
  FrameLoop::Post([this, known = path == "me" && method == "GET", callback = std::move(callback)] {
    // The first obstacle wins: someone offline and logged out hears of the network.
    const std::string error = !Device::Current().IsOnline() ? kServiceUnreachable
                              : !IsSessionValid()           ? "Not logged in"
                              : !known                      ? "Unknown request"
                                                            : "";
    // On success the error is empty and the body is the profile. The error text goes into the JSON
    // unescaped, so the texts above must stay free of quotes and backslashes.
    callback(error, error.empty() ? profile : R"({"error": {"message": ")" + error + R"("}})");
  });
}

std::string SimulatedFacebook::PictureSource(const std::string& url) {
  // Just the test user's own addresses on the graph host are replaced; any other comes back
  // unchanged.
  if (!url.starts_with(fmt::format("https://{}/{}/", engine::Deployment::Text("facebook_graph_host"), kUserId))) {
    return url;
  }
  const std::filesystem::path file = ServiceRecords::Folder() / "avatar.png";
  const auto avatar = engine::Texture::Named(kAvatar);
  // Written anew at each call that gets the pixels. Without the texture or its pixels, a file from
  // an earlier call stays as it is, and its address is returned all the same.
  if (const auto pixels = avatar ? avatar->Pixels() : std::nullopt) engine::ReplaceFile(file, pixels->EncodePng());
  return engine::FileUrl(file.string());
}

void SimulatedFacebook::ShowShareDialog(const Parameters& parameters) {
  // Kept before the network check, so a share that fails offline is recorded too.
  shared = parameters;
  if (!Device::Current().IsOnline()) return FrameLoop::Post([this] { OnShareFailed(kServiceUnreachable); });
  // A copy in a map, so that [] gives an empty text for a parameter that was not passed.
  std::map<std::string, std::string> post(parameters.begin(), parameters.end());
  DialogHost::Current().Show({
      .title = kTitle,
      .text = fmt::format("{}\n{}\n\nNothing is really posted.", post["contentTitle"], post["contentDescription"]),
      .buttons = {"Share", "Cancel"},
      .on_answer = [this, url = post["contentURL"]](
                       int button) { button == 0 ? OnShareSucceeded(url) : OnShareFailed(kCancelled); },
      .icon = "TolToy-Share",
  });
}

}  // namespace platform
