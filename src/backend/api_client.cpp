// The transport: signing, sending, and what a finished request means.

#include "backend/api_client.h"

#include "backend/tollimo_api.h"
#include "framework/game_config.h"
#include "framework/jobs/job.h"
#include "framework/models/json_reader.h"
#include "framework/util/http.h"
#include "framework/util/util.h"
#include "profile/player_profile.h"

namespace tollimo {
namespace {

/// The backend checks the signature over these very bytes, so a stock URL encoder will not do.
std::string EscapePayload(std::string_view json) {
  constexpr std::string_view kKept = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789()*-._~";
  std::string escaped;
  for (const char byte : json) {
    if (kKept.find(byte) != std::string_view::npos) {
      escaped += byte;
    } else {
      // Hex digits are lower case and a space becomes a plus, so {"a b":1} turns into
      // %7b%22a+b%22%3a1%7d. The cast keeps bytes above 127 from being taken as negative numbers
      // where char is signed.
      escaped += byte == ' ' ? "+" : fmt::format("%{:02x}", static_cast<unsigned char>(byte));
    }
  }
  return escaped;
}

std::string EscapeUri(std::string_view url) {
  // The percent sign is kept along with the reserved characters, so a part already written as %20
  // is not escaped a second time.
  constexpr std::string_view kReserved = ":/?#[]@!$&'()*+,;=%";
  std::string escaped;
  for (const char& byte : url) {
    escaped +=
        kReserved.find(byte) != std::string_view::npos ? std::string(1, byte) : engine::PercentEncode({&byte, 1});
  }
  return escaped;
}

bool Mentions(const std::string& text, std::string_view status) { return text.find(status) != std::string::npos; }

void NoteOutcomeOfPost(const std::string& url, const engine::HttpRequest& request) {
  const std::string& error = request.Error();
  const std::string source = request.Header("X-ANDROID-RESPONSE-SOURCE");
  Util::Log("[VeskAPI] POST [" + url + "] Response - HEADER RESPONSE " + source);
  // The status is searched for as text in the error, not compared as a number.
  if (Mentions(error, "403")) TollimoApi::RaiseSessionExpiredEvent();
  // StartSessionConflictCheck runs only after a 409 was found, and the conflict is raised only if
  // it returns true.
  if ((Mentions(source, "409") || Mentions(error, "409")) && PlayerProfile::StartSessionConflictCheck()) {
    TollimoApi::RaiseOnSessionConflict();
  }
  if (!error.empty()) Util::Log("[VeskAPI] ERROR (" + url + ") " + error);
  Util::SetIsInternetReachable(error.empty());
  // Counts failures in a row: two errors and then a success take it from 0 to 1, to 2 and back to
  // 0.
  ApiClient::SERVER_NOT_REACHABLE_COUNT = error.empty() ? 0 : ApiClient::SERVER_NOT_REACHABLE_COUNT + 1;
}

// A missing request and an empty body look the same to the caller: no value.
std::optional<std::string> BodyOf(const engine::HttpRequest* request) {
  if (!request || request->Body().empty()) return std::nullopt;
  return request->Body();
}

// A reply may hold a document of thousands of records, whose reading in one piece held up a frame: it is read a slice
// in each frame, as the splash reads the documents that it loads.
engine::Routine ReadInSlices(engine::Routine request, std::shared_ptr<std::optional<std::string>> body,
                             ApiClient::Reply callback) {
  constexpr auto kSlice = std::chrono::milliseconds(8);
  // The body is filled by the request's own callback, so it may be read only once this wait is
  // over.
  co_await std::move(request);
  JsonReader reader(*body ? std::move(**body) : std::string());
  JsonObject reply;
  // Text that does not parse leaves reply unset, and the callback still gets an answer, the error
  // one.
  try {
    while (!reader.ReadUntil(std::chrono::steady_clock::now() + kSlice)) co_await engine::RealSeconds(0);
    reply = reader.Value().AsObject();
  } catch (const JsonError&) {
  }
  if (callback) callback(reply ? APIResponse(reply) : APIResponse(true, "Error in deserializing JSON"));
}

ApiClient::TextReply AsEnvelope(ApiClient::Reply callback) {
  return [callback = std::move(callback)](const std::optional<std::string>& body) {
    if (callback) callback(ApiClient::GetObjectFromResponse(body));
  };
}

engine::Routine Get(const std::string& url, ApiClient::TextReply callback) {
  Util::Log("[VeskAPI] GET Request - " + url);
  return Util::ExecuteGetCommand(url, [callback = std::move(callback)](const engine::HttpRequest* request) {
    if (callback) callback(BodyOf(request));
  });
}

}  // namespace

std::string ApiClient::BASE_URL() { return GameConfig::BackendURL(); }

engine::Routine ApiClient::SendPOSTRequest(const std::string& url, const JsonObject& payload, Reply callback) {
  // Shared, because the request's callback writes the body and ReadInSlices reads it later, when
  // this function has already returned.
  auto body = std::make_shared<std::optional<std::string>>();
  auto request = SendPOSTRequest(url, GetPayloadFromDictionary(payload), [body](const auto& text) { *body = text; });
  return ReadInSlices(std::move(request), body, std::move(callback));
}

engine::Routine ApiClient::SendPOSTRequest(const std::string& url, const std::string& payloadJson, TextReply callback) {
  // Escaped once, so that the signature and the body are made from the same bytes. The escaped
  // text has no quotes or backslashes, so it can stand inside the JSON string as it is.
  const std::string escaped = EscapePayload(payloadJson);
  std::string body = fmt::format(R"({{ "key":"{}", "payload":"{}" }})", GetHashForPayload(escaped), escaped);
  Util::Log("[VeskAPI] POST Request - " + url);
  return Util::ExecutePostCommand(url, std::move(body), [url, callback](const engine::HttpRequest& request) {
    // Comes before the callback, which then sees the updated reachability and failure count.
    NoteOutcomeOfPost(url, request);
    // After an error the callback gets no value, even if the reply had a body.
    if (callback) callback(request.Error().empty() ? BodyOf(&request) : std::nullopt);
  });
}

ApiClient::Pending ApiClient::SendGETRequest(const std::string& url, Reply callback) {
  return SendGETRequest(url, AsEnvelope(std::move(callback)));
}

ApiClient::Pending ApiClient::SendGETRequest(const std::string& url, TextReply callback) {
  return Job::Create(Get(url, std::move(callback)));
}

engine::Routine ApiClient::SendGETRequestCustomUrl(std::string url, TextReply callback) {
  // Only here is the address escaped; SendGETRequest passes it on as given.
  return Job::CreateAsRoutine(Get(EscapeUri(url), std::move(callback)));
}

std::string ApiClient::GetPayloadFromDictionary(const JsonObject& payload) { return Json(payload).Serialize(); }

// Takes the output of EscapePayload, not the raw JSON. That text never holds an ampersand, so the
// one added here marks where it ends.
std::string ApiClient::GetHashForPayload(const std::string& escapedPayload) {
  return Util::SHA1Encode(escapedPayload + "&" + GameConfig::SigningSecret());
}

APIResponse ApiClient::GetObjectFromResponse(const std::optional<std::string>& text) {
  // A missing text is parsed as an empty one, and whatever does not give an object becomes an
  // error reply.
  const JsonObject reply = Json::TryParse(text.value_or("")).AsObject();
  return reply ? APIResponse(reply) : APIResponse(true, "Error in deserializing JSON");
}

}  // namespace tollimo
