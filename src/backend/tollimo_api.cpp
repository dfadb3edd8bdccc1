// The facade's shared state: device facts, the session, the server's clock and the check for a new version.

#include "backend/tollimo_api.h"

#include "backend/api_client.h"
#include "backend/backend_hooks.h"
#include "backend/end_points.h"
#include "engine/time/clock.h"
#include "framework/device/etcetera.h"
#include "framework/game_config.h"
#include "framework/storage/local_storage.h"
#include "framework/util/util.h"

namespace tollimo {
namespace {

namespace Result = Schema::APIResponse::ResultFields;

// The version's key in both replies: inside the offer for SoftVersionCheck, directly in the result
// for VersionCheck.
constexpr char kVersion[] = "vr";
/// Anything below this is the timestamp of a client that has not heard from the server yet.
constexpr std::int64_t kLeastRealTimestamp = 100;

// Absent and empty both count as no session. This state has no lock and relies on replies being
// delivered on the main thread.
std::optional<std::string> sessionId;
std::optional<DateTime> sessionReceivedTime;

// The two values belong together: the stamp is only useful with the local moment of its arrival,
// from which the time since is measured.
struct ServerStamp {
  std::int64_t seconds;
  double receivedAt;
};
std::optional<ServerStamp> serverStamp;

// The installed version is not sent. The backend only states its own, and AnnounceIfNewer does the
// comparison here.
void RequestVersion(const char* path, ApiClient::Reply callback) {
  ApiClient::SendGETRequest(
      Util::Format("{0}?dt={1}&appid={2}&pub={3}", ApiClient::BASE_URL() + path, TollimoApi::DeviceType(),
                   TollimoApi::APPLICATION_ID(), TollimoApi::Publisher()),
      std::move(callback));
}

void AnnounceIfNewer(const Json& version, const std::string& text, const std::string& imageUrl) {
  Util::Log("[VERSION CHECK] " + version.ToString());
  const float installed = TollimoApi::APP_VERSION();
  // An installed version below 1, including the 0 that stands for an unreadable one, announces
  // nothing. With 6.0 installed, 6.5 is announced and 6.0 is not.
  if (installed >= 1 && version.AsFloat() > installed) TollimoApi::RaiseNewVersionAvailable(text, imageUrl);
}

}  // namespace

std::string TollimoApi::APPLICATION_ID() { return GameConfig::VeskAPIApplicationId(); }

float TollimoApi::APP_VERSION() { return Util::ParseFloat(Etcetera::GetBundleVersion()).value_or(0); }

int TollimoApi::BUILD_VERSION() { return Etcetera::GetBundleVersionCode(); }

std::string TollimoApi::DeviceModel() { return Util::DeviceModel(); }

std::string TollimoApi::DeviceId() { return Util::DeviceId(); }

std::string TollimoApi::DeviceToken() {
  return LocalStorage::Instance().GetStringOrDefault(LocalStorageKeys::GCM_TOKEN);
}

std::string TollimoApi::OneSignalId() {
  return LocalStorage::Instance().GetStringOrDefault(LocalStorageKeys::ONE_SIGNAL_PID);
}

std::optional<std::string> TollimoApi::SessionId() { return sessionId; }

void TollimoApi::SetSessionId(std::optional<std::string> id) {
  sessionId = std::move(id);
  // Setting any id, even an absent one, makes IsServerAvailable true again. The conflict flag and
  // the time of receipt change only for a valid id.
  ServerUnavailableMessage.clear();
  if (!IsSessionValid()) return;
  IsSessionConflicted = false;
  // The id is a credential, and stays out of the log.
  Util::Log("[SESSION RECEIVED] ");
  sessionReceivedTime = DateTime::Now();
}

DateTime TollimoApi::SessionReceivedTime() { return sessionReceivedTime.value_or(DateTime(1, 1, 1)); }

void TollimoApi::ClearSession() {
  sessionId.reset();
  sessionReceivedTime.reset();
}

bool TollimoApi::IsSessionValid() { return sessionId && !sessionId->empty(); }

bool TollimoApi::VerifySession() {
  if (IsRegistered() && IsSessionValid()) return true;
  Util::Log("[API] CheckSession Failed, skipping call to end-point.");
  return false;
}

// Only tells the subscribers. ServerUnavailableMessage, which IsServerAvailable goes by, is left
// as it is.
void TollimoApi::RaiseServerUnavailable(const std::string& message) { OnServerUnavailable(message); }

void TollimoApi::RaiseSessionReceivedEvent() { OnSessionReceived(); }

void TollimoApi::RaiseSessionExpiredEvent() {
  // The id goes first, so subscribers already find the session invalid. Unlike ClearSession, this
  // keeps the time of receipt.
  sessionId.reset();
  OnSessionExpired();
}

void TollimoApi::RaiseOnSessionConflict() {
  sessionId.reset();
  // Without subscribers the flag stays unset, so someone who subscribes later still hears of the
  // next conflict. The flag is set before the event, so a conflict raised from within a handler
  // does not raise it again.
  if (OnSessionConflict.Empty() || IsSessionConflicted) return;
  IsSessionConflicted = true;
  OnSessionConflict();
}

std::shared_ptr<Job> TollimoApi::GetServerTime(StatusCallback callback) {
  const std::string url = Util::Format("{0}?dt={1}&vr={2}&ab={3}", ApiClient::BASE_URL() + EndPoints::ServerTimeGet,
                                       DeviceType(), APP_VERSION(), BUILD_VERSION());
  Util::Log("GetTime URL = " + url);
  return ApiClient::SendGETRequest(url, [callback](const APIResponse& response) {
    const Json stamp = response.Result()[Result::ServerTimeStamp];
    // An error, or a stamp that is not an integer, leaves the last good stamp in force.
    if (response.IsError() || !stamp.Is<std::int64_t>()) return;
    SetServerTimestamp(stamp.AsLong());
    if (callback) callback(true);
  });
}

std::int64_t TollimoApi::ServerTimestamp() {
  // 1 lies below kLeastRealTimestamp, so ServerTime takes it as "not known yet".
  if (!serverStamp) return 1;
  // The cast drops the fraction: a stamp of 1000 read 2.7 seconds after its arrival gives 1000 + 2
  // + 1 = 1003.
  return serverStamp->seconds + static_cast<std::int64_t>(engine::Clock::UtcNow() - serverStamp->receivedAt) + 1;
}

void TollimoApi::SetServerTimestamp(std::int64_t stamp) {
  // Far beyond any calendar, yet small enough that adding to it cannot overflow.
  constexpr std::int64_t kLimit = std::int64_t{1} << 53;
  // The moment of arrival must come from the same clock that ServerTimestamp reads, or the
  // difference would not be elapsed time.
  serverStamp = ServerStamp{std::clamp(stamp, -kLimit, kLimit), engine::Clock::UtcNow()};
}

DateTime TollimoApi::ServerTime() {
  if (const std::int64_t stamp = ServerTimestamp(); stamp >= kLeastRealTimestamp) {
    const DateTime time = Util::FromUnixTimestamp(stamp);
    // Reading the time also refreshes the offset that LocalServerTime uses.
    ServerTimeDiff = DateTime::Now().SecondsSince(time);
    return time;
  }
  // A request is already under way at this point, so no second one is sent.
  if (BackendHooks::IsFetchingServerTime()) return DateTime::UtcNow();
  // The reply is not waited for. It serves later calls, while this one returns the placeholder
  // below.
  GetServerTime();
  // Dates are held within the year 9999, so this is its very last tick.
  return DateTime(9999, 12, 31).AddDays(1);
}

// With the local clock 30 seconds ahead, 12:00:30 becomes 12:00:00. Until ServerTime has seen a
// real stamp the offset keeps its initial 0, and this is plain local time.
DateTime TollimoApi::LocalServerTime() { return DateTime::Now().AddSeconds(-ServerTimeDiff); }

void TollimoApi::SoftVersionCheck() {
  RequestVersion(EndPoints::UpgradeInfoGet, [](const APIResponse& response) {
    const JsonObject offer =
        CheckAPIResponseAndGet<JsonObject>(response, Result::Upgrade)[Result::SoftUpgrade].AsObject();
    const Json version = offer[kVersion], text = offer["txt"], image = offer["img"];
    // A failed reply or a missing level ends up as null here, so this one test covers them all. An
    // offer that lacks its text or picture is not announced.
    if (!version.IsNull() && !text.IsNull() && !image.IsNull())
      AnnounceIfNewer(version, text.ToString(), image.ToString());
  });
}

void TollimoApi::VersionCheck() {
  RequestVersion(EndPoints::StatusVersion, [](const APIResponse& response) {
    // This reply is used for its version alone, so subscribers get an empty text and picture
    // address and must cope with both.
    if (CheckAPIResponseStatus(response, {kVersion})) AnnounceIfNewer(response.Result()[kVersion], "", "");
  });
}

void TollimoApi::RaiseNewVersionAvailable(const std::string& text, const std::string& imageUrl) {
  // Set before the event, so that handlers already read true.
  IsNewVersionAvailable = true;
  OnNewVersionAvailable(text, imageUrl);
}

bool TollimoApi::CheckAPIResponseStatus(const APIResponse& response, const std::vector<std::string>& keys) {
  const JsonObject result = response.Result();
  // With no keys given, only the error state decides.
  return !response.IsError() && Util::All(keys, [&result](const std::string& key) { return result.Has(key); });
}

}  // namespace tollimo
