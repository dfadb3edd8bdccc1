// A request sent by curl, which follows redirects itself and reads file:// addresses as well.
#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/net/http_transfer.h"
#include "engine/resources/deployment.h"
#include "engine/scene/frame_loop.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

constexpr int kMostRedirects = 5;

/// The scheme, the host and the port, as curl reads them; none for what is no URL.
std::optional<std::string> Origin(const std::string& url) {
  CURLU* parsed = curl_url();
  std::optional<std::string> origin;
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char* scheme = nullptr;
    char* host = nullptr;
    char* port = nullptr;
    if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
      origin = InCapitals(fmt::format("{}://{}:{}", scheme, host, port));
    }
    curl_free(scheme);
    curl_free(host);
    curl_free(port);
  }
  curl_url_cleanup(parsed);
  return origin;
}

/// A request while it is under way. All of them are moved on together, in the Services phase.
class CurlTransfer final : public HttpTransfer {
 public:
  CurlTransfer(HttpRequest& request, HttpOptions options);
  ~CurlTransfer() override;
  float Progress() const override;

 private:
  struct Pool {
    CURLM* multi;
    std::set<CurlTransfer*> transfers;
  };

  static Pool& ThePool();
  static void PollAll();
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer);
  void Configure();
  /// True when the reply was a redirect that is being followed.
  bool Redirect(long status);
  /// Takes what curl reports of a transfer that has ended.
  void Ended(CURLcode result);

  CURL* _easy = nullptr;
  curl_slist* _header_lines = nullptr;
  bool _sent = false;
  int _redirects = 0;
};

// Never destroyed: a request may be held by anything, up to the very end of the process.
CurlTransfer::Pool& CurlTransfer::ThePool() {
  static Pool* const pool = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    FrameLoop::Each(Phase::Services, PollAll);
    return new Pool{curl_multi_init(), {}};
  }();
  return *pool;
}

CurlTransfer::CurlTransfer(HttpRequest& request, HttpOptions options) : HttpTransfer(request, std::move(options)) {
  const bool is_file = _options.url.starts_with("file://") && !_options.body;
  _sent = is_file || Deployment::Flag("online");
  ThePool().transfers.insert(this);
  _easy = curl_easy_init();
  curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, is_file ? "file" : "http,https");
  Configure();
  if (_sent) curl_multi_add_handle(ThePool().multi, _easy);
}

CurlTransfer::~CurlTransfer() {
  ThePool().transfers.erase(this);
  curl_multi_remove_handle(ThePool().multi, _easy);
  curl_easy_cleanup(_easy);
  curl_slist_free_all(_header_lines);
}

void CurlTransfer::Configure() {
  curl_easy_setopt(_easy, CURLOPT_URL, _options.url.c_str());
  curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
  curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
  // Cancelling must not hold up the frame until a slow name lookup has ended.
  curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(_easy, CURLOPT_NOPROXY, "localhost,127.0.0.1");
  // Redirects are followed by Redirect, which keeps them to the origin that was asked for.
  curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 0L);
  if (_options.body) {
    curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_options.body->size()));
    curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, _options.body->data());
  }
  for (const auto& [name, value] : _options.headers) {
    const std::string line = name + ": " + value;
    _header_lines = curl_slist_append(_header_lines, line.substr(0, line.find_first_of("\r\n")).c_str());
  }
  curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _header_lines);
}

std::size_t CurlTransfer::Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
  auto& self = *static_cast<CurlTransfer*>(transfer);
  if (self.Body().size() + count > self._options.max_reply_bytes) return CURL_WRITEFUNC_ERROR;
  self.Body().append(bytes, count);
  return count;
}

void CurlTransfer::PollAll() {
  Pool& pool = ThePool();
  if (pool.transfers.empty()) return;
  int running = 0;
  curl_multi_perform(pool.multi, &running);
  while (const CURLMsg* message = curl_multi_info_read(pool.multi, &running)) {
    CurlTransfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    transfer->Ended(message->data.result);
  }
  for (CurlTransfer* transfer : std::set(pool.transfers)) {
    if (!transfer->_sent) {
      transfer->Fail("No network connection");
    } else if (Clock::RealTime() >= transfer->_deadline) {
      transfer->Fail("The request timed out");
    }
  }
}

// Callers look for status numbers in the error, so no other number, such as a port's, may get into it.
void CurlTransfer::Ended(CURLcode result) {
  if (result != CURLE_OK)
    return Fail(result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result));

  long status = 0;
  curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
  if (Redirect(status)) return;
  std::map<std::string, std::string> headers;
  for (curl_header* header = nullptr; (header = curl_easy_nextheader(_easy, CURLH_HEADER, -1, header));) {
    headers[InCapitals(header->name)] = header->value;
  }
  Finish(static_cast<int>(status), std::move(headers));
}

// The address comes from the settings, and a signed body is for that server alone: another host, another port or
// another scheme is refused, never sent the body.
bool CurlTransfer::Redirect(long status) {
  const bool moved = status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
  const char* target = nullptr;
  if (!moved || curl_easy_getinfo(_easy, CURLINFO_REDIRECT_URL, &target) != CURLE_OK || !target) return false;
  const std::string next = target;
  const auto origin = Origin(next);
  if (!origin || origin != Origin(_options.url)) {
    Fail("The server sent the request to another address");
    return true;
  }
  if (++_redirects > kMostRedirects) {
    Fail("The server sent the request round in circles");
    return true;
  }
  curl_multi_remove_handle(ThePool().multi, _easy);
  Body().clear();
  curl_easy_setopt(_easy, CURLOPT_URL, next.c_str());
  // As browsers do: only 307 and 308 send the body again.
  if (_options.body && status != 307 && status != 308) curl_easy_setopt(_easy, CURLOPT_HTTPGET, 1L);
  curl_multi_add_handle(ThePool().multi, _easy);
  return true;
}

float CurlTransfer::Progress() const {
  curl_off_t expected = -1;
  curl_easy_getinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
  return expected > 0 ? std::min(1.f, static_cast<float>(Body().size()) / static_cast<float>(expected)) : 0;
}

}  // namespace

std::unique_ptr<HttpTransfer> HttpTransfer::Start(HttpRequest& request, HttpOptions options) {
  return std::make_unique<CurlTransfer>(request, std::move(options));
}

}  // namespace engine
