// The sync: the player step, then the documents that differ from the backend's, one at a time.

#include "backend/api_client.h"
#include "backend/tollimo_api.h"
#include "engine/resources/log.h"
#include "engine/resources/resources.h"
#include "engine/time/clock.h"
#include "framework/jobs/job.h"
#include "framework/util/documents.h"
#include "framework/util/util.h"
#include "profile/player_profile.h"

namespace tollimo {
namespace {

struct Document {
  /// Also the key under which the document holds its array.
  std::string name;
  std::string label;
};

const Document kSyncedDocuments[] = {
    {"gameelement", ""},           {"spinrewards", "1.0"},   {"levels", "1.0"},       {"actions", "1.0"},
    {"analytics", "1.0"},          {"adsettings", "1.01"},   {"bubbleconfig", "1.0"}, {"videosettings", "1.0"},
    {"localnotifications", "1.0"}, {"gamesettings", "1.01"}, {"faq", "1.0"},          {"gameitems", "1.0"},
};

constexpr double kStatusTimeoutSeconds = 20;
constexpr char kLocale[] = "en-us";

bool isSyncing = false;
std::vector<Document> modifiedDocuments;

std::string FileOf(const std::string& name) { return "jsons/" + name; }

bool StoreDocument(const std::string& name, const APIResponse& response) {
  const bool staysInFolder = name.find_first_of("/\\.") == std::string::npos;
  if (!staysInFolder || !TollimoApi::CheckAPIResponseAndGet<JsonArray>(response, name)) return false;
  const std::filesystem::path path = TollimoApi::GetFilePath(FileOf(name));
  Util::Log("[KaddloApi] DataSync " + name + " Writing File:" + path.string());
  return Util::SerializeJsonDocToFile(path, response.Result());
}

/// Where a request leaves its outcome. It is shared, as the request may outlive the routine that waits for it.
using Outcome = std::shared_ptr<std::optional<bool>>;

Outcome NewOutcome() { return std::make_shared<std::optional<bool>>(); }

std::shared_ptr<Job> StartStatusRequest(const Outcome& outcome) {
  return TollimoApi::FetchDataStatus([outcome] { *outcome = true; });
}

Outcome StartDownload(const Document& document) {
  const Outcome outcome = NewOutcome();
  TollimoApi::DataSync(document.name, document.label, [outcome](bool stored) { *outcome = stored; });
  return outcome;
}

}  // namespace

void TollimoApi::SyncData(StatusCallback callback) {
  if (isSyncing) return engine::Log::Debug("[API] Sync -> Already Syncing");
  isSyncing = true;

  // Whatever becomes of the player step, this must run: it alone releases the latch.
  const auto syncDocuments = [callback] {
    Job::Create(SyncGameData([callback](bool status) {
      isSyncing = false;
      if (callback) callback(status);
    }));
  };
  const bool isKnown = IsRegistered() || Player();
  const bool started = engine::Guard("Sync", [&] {
    Util::Log(isKnown ? "[Sync] Updating Player" : "[Sync] Registering User");
    if (isKnown) {
      return PlayerUpdate([syncDocuments](bool updated) {
        syncDocuments();
        if (updated) SendTutorialName();
      });
    }
    PlayerRegister("", {}, "", "", "", "", "", [syncDocuments](const std::shared_ptr<tollimo::Player>& player) {
      syncDocuments();
      if (player) SendTutorialName();
    });
  });
  if (!started) syncDocuments();
  if (isKnown) SoftVersionCheck();
}

engine::Routine TollimoApi::SyncGameData(StatusCallback callback) {
  const Outcome answered = NewOutcome();
  const std::shared_ptr<Job> statusJob = StartStatusRequest(answered);
  const double deadline = engine::Clock::RealTime() + kStatusTimeoutSeconds;
  while (!answered->has_value() && engine::Clock::RealTime() < deadline) co_await engine::RealSeconds(0);

  bool status = answered->has_value();
  if (!status) statusJob->Kill();

  const std::vector<Document> queue = modifiedDocuments;
  for (std::size_t i = 0; status && i < queue.size(); ++i) {
    Util::Log("[KaddloApi] Starting Sync " + queue[i].name);
    const Outcome stored = StartDownload(queue[i]);
    while (!stored->has_value()) co_await engine::RealSeconds(0);
    status = **stored;
    Util::Log("[KaddloApi] Completed Sync " + queue[i].name);
  }
  if (callback) callback(status);
}

std::shared_ptr<Job> TollimoApi::FetchDataStatus(std::function<void()> callback) {
  Util::Log("[API] FetchDataStatus");
  modifiedDocuments.clear();
  return ApiClient::DataStatus(ApiCaller::Current(), [callback](const APIResponse& response) {
    for (const Document& document : kSyncedDocuments) {
      ValidateDataHash(response, FileOf(document.name), document.name, document.label, [&](const std::string& file) {
        return Util::DeSerializeJsonDocFromCacheOrResource(file, document.name);
      });
    }
    if (callback) callback();
  });
}

void TollimoApi::ValidateDataHash(const APIResponse& response, const std::string& file, const std::string& rootKey,
                                  const std::string& label,
                                  const std::function<JsonObject(const std::string&)>& reader) {
  const std::string statusKey = label.empty() ? rootKey : rootKey + ":" + label;
  if (response.Result().Has(statusKey)) {
    const JsonObject local = reader(file);
    if (!local.Has(rootKey)) return;
    if (Util::SortAndGenerateHash(local[rootKey]) == response.Result()[statusKey].ToString()) return;
    Util::Log(statusKey + "-> Hashonclient does not match the one from the server");
  }
  modifiedDocuments.push_back({rootKey, label});
}

std::shared_ptr<Job> TollimoApi::DataSync(const std::string& name, const std::string& label, StatusCallback callback) {
  return ApiClient::DataSync(ApiCaller::Current(), {PlayerProfile::PlayerId(), SessionId()}, name, kLocale, label,
                             [name, callback](const APIResponse& response) {
                               const bool stored = StoreDocument(name, response);
                               if (callback) callback(stored);
                             });
}

std::filesystem::path TollimoApi::GetFilePath(const std::string& relativePath) {
  return engine::Resources::DataFolder() / relativePath;
}

}  // namespace tollimo
