// The sync: the player step, then the documents that differ from the backend's, one at a time.

#include <chrono>
#include <optional>
#include <utility>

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

// One entry of the sync. The backend lists its hash under the name alone if the label is empty,
// otherwise under name and label joined by a colon, as in "levels:1.0".
struct Document {
  /// Also the key under which the document holds its array.
  std::string name;
  std::string label;
};

// Documents are compared and downloaded in this order. A name also serves as file name, so
// StoreDocument refuses one that contains a slash, a backslash or a dot.
const Document syncDict[] = {
    {"gameelement", ""},           {"spinrewards", "1.0"},   {"levels", "1.0"},       {"actions", "1.0"},
    {"analytics", "1.0"},          {"adsettings", "1.01"},   {"bubbleconfig", "1.0"}, {"videosettings", "1.0"},
    {"localnotifications", "1.0"}, {"gamesettings", "1.01"}, {"faq", "1.0"},          {"gameitems", "1.0"},
};

// Limits the wait for the hashes, measured in real time.
constexpr double kStatusTimeoutSeconds = 20;
constexpr char kLocale[] = "en-us";

/// The latch. As it lets only one sync run, what follows is the state of that one.
bool isSyncing = false;
// True while SyncGameData waits for the hashes. Either the reply or the timeout clears it.
bool apiInitJobIsRunning = false;
/// The documents to download, and how many of their downloads have reported.
std::vector<Document> ModifiedSyncDict;
int syncProcessedCount = 0;
bool syncStatus = true;

std::string FileOf(const std::string& name) { return "jsons/" + name; }

// Writes the whole result, not just the array, because ValidateDataHash later looks the array up
// in the file under the document's name. A reply without that array leaves the existing file
// untouched.
bool StoreDocument(const std::string& name, const APIResponse& response) {
  const bool staysInFolder = name.find_first_of("/\\.") == std::string::npos;
  if (!staysInFolder || !TollimoApi::CheckAPIResponseAndGet<JsonArray>(response, name)) return false;
  Util::Log("[KaddloApi] DataSync " + name + " Recevied Data");
  const std::filesystem::path path = TollimoApi::GetFilePath(FileOf(name));
  Util::Log("[KaddloApi] DataSync " + name + " Writing File:" + path.string());
  return Util::SerializeJsonDocToFile(path, response.Result());
}

/// The backend's reply that tells the hashes of its documents, once it has come.
std::optional<APIResponse> dataStatus;

void HandleDataStatus(const APIResponse& response) {
  dataStatus = response;
  apiInitJobIsRunning = false;
}

// Failures must be counted too, since SyncGameData waits for the count to rise. Overwriting the
// status loses nothing: the loop requests no further document after a false.
void HandleDownload(bool stored) {
  syncStatus = stored;
  ++syncProcessedCount;
}

}  // namespace

void TollimoApi::SyncData(StatusCallback callback) {
  // A call during a running sync ends here, and its callback is not called.
  if (isSyncing) return engine::Log::Debug("[API] Sync -> Already Syncing");
  isSyncing = true;

  // Whatever becomes of the player step, this must run: it alone releases the latch.
  const auto syncDocuments = [callback] {
    Util::Log("[Sync] Leaderboard Stats");
    Job::Create(SyncGameData([callback](bool status) {
      // Released before the callback, so that the callback may start the next sync.
      isSyncing = false;
      if (callback) callback(status);
    }));
  };
  const bool isKnown = IsRegistered() || Player();
  const bool started = engine::Guard("Sync", [&] {
    Util::Log(isKnown ? "[Sync] Updating Player" : "[Sync] Registering User");
    if (isKnown) {
      return PlayerUpdate([syncDocuments](bool updated) {
        Util::Log(Util::Format("[Sync] Updaing Player Response {0}", updated));
        // The document step goes first, because SendTutorialName runs listeners, and a failure in
        // one of them would otherwise keep the latch closed.
        syncDocuments();
        if (updated) SendTutorialName();
      });
    }
    PlayerRegister("", {}, "", "", "", "", "", [syncDocuments](const std::shared_ptr<tollimo::Player>& player) {
      Util::Log(Util::Format("[Sync] Register Response Player: {0}", player != nullptr));
      syncDocuments();
      if (player) SendTutorialName();
    });
  });
  // If the player step failed to start, no reply will come to run the document step, so it is run
  // from here.
  if (!started) syncDocuments();
  if (isKnown) SoftVersionCheck();
}

engine::Routine TollimoApi::SyncGameData(StatusCallback callback) {
  // These variables still hold the previous sync's values. They are reset before the request goes
  // out, as its reply writes to them.
  syncProcessedCount = 0;
  apiInitJobIsRunning = true;
  dataStatus.reset();
  ModifiedSyncDict.clear();
  const std::shared_ptr<Job> statusJob = FetchDataStatus(HandleDataStatus);
  const double deadline = engine::Clock::RealTime() + kStatusTimeoutSeconds;
  while (apiInitJobIsRunning && engine::Clock::RealTime() < deadline) co_await engine::RealSeconds(0);

  // A flag that is still set means that no reply came in time. The job is then killed so that a
  // late reply cannot write into the state of a later sync.
  const bool isGivenUp = std::exchange(apiInitJobIsRunning, false);
  if (isGivenUp) statusJob->Kill();
  syncStatus = !isGivenUp;
  if (const std::optional<APIResponse> status = std::exchange(dataStatus, std::nullopt)) {
    co_await CompareDocuments(*status);
  }

  // A copy, so the list being walked stays fixed while the loop is suspended.
  const std::vector<Document> queue = ModifiedSyncDict;
  Util::Log(Util::Format("Done fetching from server. APIInitMethods Count = {0}", queue.size()));
  // Stops at the first failure. With three documents of which the second fails, the count ends at
  // 2, the third is not requested and the callback gets false. After a timeout the queue is empty
  // and the status is already false; with nothing to download it is true.
  for (int i = 0; syncStatus && i < std::ssize(queue); ++i) {
    Util::Log("[KaddloApi] Starting Sync " + queue[i].name);
    DataSync(queue[i].name, queue[i].label, HandleDownload);
    while (syncProcessedCount <= i) co_await engine::RealSeconds(0);
    Util::Log("[KaddloApi] Completed Sync " + queue[i].name);
  }
  Util::Log(Util::Format("[KaddloApi] Completed Sync. CALLING FINAL CALLBACK SyncProcessedCallback =  {0}",
                         syncProcessedCount));
  if (callback) callback(syncStatus);
}

std::shared_ptr<Job> TollimoApi::FetchDataStatus(std::function<void(const APIResponse&)> callback) {
  Util::Log("[API] FetchDataStatus");
  return ApiClient::DataStatus(ApiCaller::Current(), [callback](const APIResponse& response) {
    Util::Log("[API] FetchDataStatus CALLBACK");
    if (callback) callback(response);
  });
}

// Takes the reply by value, so the coroutine owns it across its suspensions. Reading goes in
// slices of 8 ms with a frame between them, to keep a large file from stalling the game.
engine::Routine TollimoApi::CompareDocuments(APIResponse status) {
  constexpr auto kSlice = std::chrono::milliseconds(8);
  for (const Document& document : syncDict) {
    // Only a document whose hash the backend tells is read.
    std::optional<JsonObject> local;
    // Must build the same key as ValidateDataHash, or that function would be given an empty
    // document for a hash it does find.
    if (status.Result().Has(document.label.empty() ? document.name : document.name + ":" + document.label)) {
      Util::DocumentReading reading(FileOf(document.name), document.name);
      while (!reading.ReadUntil(std::chrono::steady_clock::now() + kSlice)) co_await engine::RealSeconds(0);
      local = reading.Take();
    }
    // The document has been read already, so the reader just returns it. Capturing by reference
    // works because ValidateDataHash calls the reader before it returns and does not keep it.
    ValidateDataHash(status, FileOf(document.name), document.name, document.label,
                     [&](const std::string&) { return local.value_or(JsonObject()); });
    co_await engine::RealSeconds(0);
  }
  Util::Log("[API] Done with FetchDataStatus");
}

void TollimoApi::ValidateDataHash(const APIResponse& response, const std::string& file, const std::string& rootKey,
                                  const std::string& label,
                                  const std::function<JsonObject(const std::string&)>& reader) {
  Util::Log("ValidatingHash -> rootKey = " + rootKey);
  const std::string statusKey = label.empty() ? rootKey : rootKey + ":" + label;
  // A document whose hash the backend does not tell cannot be compared, so it goes straight to the
  // queue.
  if (response.Result().Has(statusKey)) {
    const JsonObject local = reader(file);
    if (!local.Has(rootKey)) return;
    // Hashes the array alone, not the whole file. If no hash can be made, the empty optional
    // equals no server hash and the document is downloaded.
    const std::optional<std::string> clientHash = Util::SortAndGenerateHash(local[rootKey]);
    const std::string serverHash = response.Result()[statusKey].ToString();
    Util::Log(statusKey + " -> Hashonclient = " + clientHash.value_or("") + " and hashOnServer -= " + serverHash);
    if (clientHash == serverHash) return;
    Util::Log(statusKey + "-> Hashonclient does not match the one from the server");
  }
  ModifiedSyncDict.push_back({rootKey, label});
}

std::shared_ptr<Job> TollimoApi::DataSync(const std::string& name, const std::string& label, StatusCallback callback) {
  return ApiClient::DataSync(ApiCaller::Current(), {PlayerProfile::PlayerId(), SessionId()}, name, kLocale, label,
                             [name, callback](const APIResponse& response) {
                               // The callback hears whether the file was written, not merely
                               // whether the reply was good.
                               const bool stored = StoreDocument(name, response);
                               if (callback) callback(stored);
                             });
}

std::filesystem::path TollimoApi::GetFilePath(const std::string& relativePath) {
  return engine::Resources::DataFolder() / relativePath;
}

}  // namespace tollimo
