// A request sent by the browser, which alone may open a connection from a page. The server must allow the game's
// origin (CORS), and only the headers that it exposes can be read.
#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "engine/net/http_transfer.h"
#include "engine/resources/deployment.h"
#include "engine/resources/resources.h"
#include "engine/scene/frame_loop.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// The browser hands the headers over as the lines "Name: value\r\n".
std::map<std::string, std::string> ParseHeaders(std::string_view lines) {
  std::map<std::string, std::string> headers;
  while (!lines.empty()) {
    const std::size_t end = std::min(lines.find('\n'), lines.size());
    const std::string_view line = lines.substr(0, end);
    lines.remove_prefix(std::min(end + 1, lines.size()));
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    headers[InCapitals(Trimmed(line.substr(0, colon)))] = Trimmed(line.substr(colon + 1));
  }
  return headers;
}

int FromHex(char c) {
  if (std::isdigit(static_cast<unsigned char>(c))) return c - '0';
  return std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

// The reverse of FileUrl: the path of a file:// address.
std::string FilePath(std::string_view url) {
  url.remove_prefix(std::string_view("file://").size());
  std::string path;
  for (std::size_t i = 0; i < url.size(); ++i) {
    const bool escaped = url[i] == '%' && i + 2 < url.size() && std::isxdigit(static_cast<unsigned char>(url[i + 1])) &&
                         std::isxdigit(static_cast<unsigned char>(url[i + 2]));
    path += escaped ? static_cast<char>(FromHex(url[i + 1]) * 16 + FromHex(url[i + 2])) : url[i];
    if (escaped) i += 2;
  }
  return path;
}

/// A request while it is under way. The browser answers between frames; the answer is taken in the Services phase.
class FetchTransfer final : public HttpTransfer {
 public:
  FetchTransfer(HttpRequest& request, HttpOptions options);
  ~FetchTransfer() override;
  float Progress() const override;

 private:
  enum class State { Unsent, Sent, Answered, Failed, TooLarge };

  static std::set<FetchTransfer*>& All();
  static void PollAll();
  static FetchTransfer* Of(emscripten_fetch_t* fetch);
  static void Answered(emscripten_fetch_t* fetch);
  static void Failed(emscripten_fetch_t* fetch);
  static void Progressed(emscripten_fetch_t* fetch);
  void Send();
  void ReadFile();
  /// Takes the browser's answer.
  void TakeAnswer();

  const bool _is_file;
  State _state = State::Unsent;
  emscripten_fetch_t* _fetch = nullptr;
  std::vector<const char*> _header_fields;
  std::uint64_t _received = 0, _expected = 0;
};

// Never destroyed: a request may be held by anything, up to the very end of the process.
std::set<FetchTransfer*>& FetchTransfer::All() {
  static auto* const transfers = [] {
    FrameLoop::Each(Phase::Services, PollAll);
    return new std::set<FetchTransfer*>;
  }();
  return *transfers;
}

FetchTransfer::FetchTransfer(HttpRequest& request, HttpOptions options)
    : HttpTransfer(request, std::move(options)), _is_file(_options.url.starts_with("file://") && !_options.body) {
  All().insert(this);
  if (_is_file) {
    _state = State::Sent;
  } else if (Deployment::Flag("online") &&
             (_options.url.starts_with("http://") || _options.url.starts_with("https://"))) {
    Send();
  }
}

FetchTransfer::~FetchTransfer() {
  // Closing a request in flight calls its error handler at once, which must find nothing to report to.
  All().erase(this);
  if (_fetch) emscripten_fetch_close(_fetch);
}

void FetchTransfer::Send() {
  emscripten_fetch_attr_t attributes;
  emscripten_fetch_attr_init(&attributes);
  std::snprintf(attributes.requestMethod, sizeof attributes.requestMethod, "%s", _options.body ? "POST" : "GET");
  attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
  attributes.userData = this;
  attributes.onsuccess = Answered;
  attributes.onerror = Failed;
  attributes.onprogress = Progressed;
  for (const auto& [name, value] : _options.headers) {
    _header_fields.push_back(name.c_str());
    _header_fields.push_back(value.c_str());
  }
  _header_fields.push_back(nullptr);
  attributes.requestHeaders = _header_fields.data();
  if (_options.body) {
    attributes.requestData = _options.body->data();
    attributes.requestDataSize = _options.body->size();
  }
  _state = State::Sent;
  _fetch = emscripten_fetch(&attributes, _options.url.c_str());
}

FetchTransfer* FetchTransfer::Of(emscripten_fetch_t* fetch) {
  auto* transfer = static_cast<FetchTransfer*>(fetch->userData);
  return All().contains(transfer) ? transfer : nullptr;
}

void FetchTransfer::Answered(emscripten_fetch_t* fetch) {
  if (FetchTransfer* transfer = Of(fetch)) transfer->_state = State::Answered;
}

// The browser reports a status of 400 or more here too, with its reply; a refused or unreachable server as status 0.
void FetchTransfer::Failed(emscripten_fetch_t* fetch) {
  if (FetchTransfer* transfer = Of(fetch)) transfer->_state = fetch->status >= 400 ? State::Answered : State::Failed;
}

void FetchTransfer::Progressed(emscripten_fetch_t* fetch) {
  FetchTransfer* transfer = Of(fetch);
  if (!transfer) return;
  transfer->_received = fetch->dataOffset + fetch->numBytes;
  transfer->_expected = fetch->totalBytes;
  if (transfer->_received > transfer->_options.max_reply_bytes) transfer->_state = State::TooLarge;
}

void FetchTransfer::PollAll() {
  for (FetchTransfer* transfer : std::set(All())) {
    if (!All().contains(transfer)) continue;
    switch (transfer->_state) {
      case State::Unsent:
        transfer->Fail("No network connection");
        continue;
      case State::Answered:
        transfer->TakeAnswer();
        continue;
      case State::Failed:
        transfer->Fail("Couldn't connect to server");
        continue;
      case State::TooLarge:
        transfer->Fail("The reply is too large");
        continue;
      case State::Sent:
        if (transfer->_is_file) {
          transfer->ReadFile();
        } else if (Clock::RealTime() >= transfer->_deadline) {
          transfer->Fail("The request timed out");
        }
    }
  }
}

// The game's own files are in the page's memory, where the browser cannot reach them.
void FetchTransfer::ReadFile() {
  std::optional<std::string> bytes = engine::ReadFile(FilePath(_options.url));
  if (!bytes) return Fail("Couldn't read a file:// file");
  if (bytes->size() > _options.max_reply_bytes) return Fail("The reply is too large");
  Body() = std::move(*bytes);
  Finish(0, {});
}

void FetchTransfer::TakeAnswer() {
  if (_fetch->numBytes > _options.max_reply_bytes) return Fail("The reply is too large");
  Body().assign(_fetch->data ? _fetch->data : "", _fetch->numBytes);
  std::string lines(emscripten_fetch_get_response_headers_length(_fetch) + 1, '\0');
  emscripten_fetch_get_response_headers(_fetch, lines.data(), lines.size());
  lines.resize(std::strlen(lines.c_str()));
  Finish(_fetch->status, ParseHeaders(lines));
}

float FetchTransfer::Progress() const {
  return _expected > 0 ? std::min(1.f, static_cast<float>(_received) / static_cast<float>(_expected)) : 0;
}

}  // namespace

std::unique_ptr<HttpTransfer> HttpTransfer::Start(HttpRequest& request, HttpOptions options) {
  return std::make_unique<FetchTransfer>(request, std::move(options));
}

}  // namespace engine
