#pragma once

#include "backend/api_response.h"
#include "engine/scene/routine.h"

namespace tollimo {

class Job;

/// Who is asking: the fields with which most payloads begin.
struct ApiCaller {
  /// This application, on this device.
  static ApiCaller Current();

  std::string applicationId;
  std::string applicationVersion;
  std::optional<std::string> deviceId;
  std::optional<std::string> deviceType;
};

/// A player, and the backend session if there is one.
struct ApiSession {
  std::string playerId;
  std::optional<std::string> sessionId;
};

/// The ways to reach and recognise a player. What is unknown is empty.
struct PlayerAccounts {
  std::string deviceToken;
  std::string email;
  std::string facebookId;
  std::string facebookToken;
  std::string gameCenterId;
  std::string gameCircleUserId;
  std::string googlePlayId;
  std::vector<std::string> phoneNumbers;
};

struct DeviceDescription {
  static DeviceDescription Current();

  std::optional<std::string> name;
  std::optional<std::string> family;
  std::optional<std::string> osVersion;
  std::optional<std::string> carrier;
  std::optional<std::string> language;
  std::optional<std::string> country;
};

/// What a player update tells of the player.
struct PlayerState {
  std::string playerId;
  std::string name;
  std::string oneSignalId;
  JsonObject wallet;
  JsonObject gameData;
  JsonArray itemsOwned;
  JsonObject equipped;
};

struct PurchaseReport {
  std::string purchaseType;
  std::string itemId;
  std::string productId;
  std::string currency;
  float cost = 0;
  std::string receipt;
};

/// A request from one player to another.
struct OutgoingRequest {
  std::string type;
  JsonObject senderEquipped;
  std::string senderAvatarUrl;
  std::string receiverId;
  JsonObject data;
  std::string signature;
  bool isPush = false;
  JsonObject pushMessage;
  int expirySeconds = 0;
};

struct ResultPage {
  int number = 0;
  int size = 0;
};

/// The HTTP client of the backend: it signs and sends requests and wraps each reply as an APIResponse. It keeps no
/// queue and retries nothing. Every builder gives the started job of its request; killing it stops the callback.
class ApiClient {
 public:
  using Reply = std::function<void(const APIResponse&)>;
  /// Gets none when there is no body.
  using TextReply = std::function<void(const std::optional<std::string>&)>;
  using Pending = std::shared_ptr<Job>;

  static constexpr char API_VERSION[] = "1.0";
  /// How many POSTs in a row have failed.
  static inline int SERVER_NOT_REACHABLE_COUNT = 0;

  ApiClient() = delete;

  // The transport

  static std::string BASE_URL();
  static std::string SECURED_BASE_URL() { return BASE_URL(); }

  /// A signed POST, for the caller to start as a job. Its outcome sets Util::IsInternetReachable.
  static engine::Routine SendPOSTRequest(const std::string& url, const JsonObject& payload, Reply callback);
  static engine::Routine SendPOSTRequest(const std::string& url, const std::string& payloadJson, TextReply callback);
  /// Sends nothing while Util::IsInternetReachable is false. The body counts whatever the status.
  static Pending SendGETRequest(const std::string& url, Reply callback);
  static Pending SendGETRequest(const std::string& url, TextReply callback);
  /// Escapes what a URI cannot hold, and waits for the reply.
  static engine::Routine SendGETRequestCustomUrl(std::string url, TextReply callback);

  static std::string GetPayloadFromDictionary(const JsonObject& payload);
  static std::string GetHashForPayload(const std::string& escapedPayload);
  /// Anything but a JSON object becomes the error envelope.
  static APIResponse GetObjectFromResponse(const std::optional<std::string>& text);

  // The player

  static Pending PlayerRegister(const ApiCaller& caller, const PlayerAccounts& accounts,
                                const DeviceDescription& device, Reply callback);
  static Pending PlayerUpdate(const ApiCaller& caller, const PlayerAccounts& accounts, const DeviceDescription& device,
                              const PlayerState& player, Reply callback);
  static Pending PlayerCheckName(const ApiCaller& caller, const std::string& deviceToken, const std::string& playerId,
                                 const std::string& name, int suffix, Reply callback);
  static Pending PlayerUpdateName(const ApiCaller& caller, const std::string& deviceToken, const std::string& playerId,
                                  const std::string& name, Reply callback);
  static Pending PurchaseMake(const ApiCaller& caller, const std::string& playerId, const PurchaseReport& purchase,
                              Reply callback);

  // Configuration documents

  static Pending DataStatus(const ApiCaller& caller, Reply callback);
  static Pending DataSync(const ApiCaller& caller, const ApiSession& session, const std::string& name,
                          const std::string& locale, const std::string& label, Reply callback);

  // Other players

  static Pending PlayerGetPlayer(const ApiCaller& caller, const std::string& playerId, Reply callback);
  static Pending PlayerGetPlayerByFacebookId(const ApiCaller& caller, const ApiSession& session,
                                             const std::string& facebookId, Reply callback);
  static Pending PlayerGetPlayerByGameCircleUserId(const std::string& id, Reply callback);
  static Pending PlayerGetPlayerByGooglePlayId(const std::string& id, Reply callback);
  static Pending PlayerGetPlayerByGameCenterId(const std::string& id, Reply callback);
  static Pending PlayerSearch(const ApiCaller& caller, const ApiSession& session, const std::string& text,
                              ResultPage page, Reply callback);

  // Sessions, missions and achievements

  static Pending SessionCreate(const ApiCaller& caller, const std::string& playerId, Reply callback);
  static Pending GameSessionGetOpponents(const ApiCaller& caller, const std::string& playerId, int count,
                                         Reply callback);
  static Pending DailyMissionGet(const ApiSession& session, Reply callback);
  static Pending DailyMissionUpdate(const ApiSession& session, const JsonArray& missions, Reply callback);
  static Pending DailyMissionReward(const ApiSession& session, const std::string& missionId, Reply callback);
  static Pending AchievementsGetUserData(const ApiSession& session, Reply callback);
  static Pending AchievementsUpdate(const ApiSession& session, const JsonArray& achievements, Reply callback);
  static Pending AchievementsReward(const ApiSession& session, const std::string& achievementId, Reply callback);

  // Requests, friends and leaderboards

  static Pending RequestSend(const ApiCaller& caller, const ApiSession& session, const OutgoingRequest& request,
                             Reply callback);
  static Pending RequestPending(const ApiCaller& caller, const ApiSession& session, const std::string& type,
                                Reply callback);
  static Pending RequestRespond(const ApiCaller& caller, const ApiSession& session, const std::string& type,
                                const std::string& action, Reply callback);
  static Pending FriendGetAll(const ApiCaller& caller, const ApiSession& session, Reply callback);
  static Pending FriendRemove(const ApiCaller& caller, const ApiSession& session, const std::string& friendId,
                              Reply callback);
  static Pending LeaderboardGlobal(const ApiCaller& caller, const std::string& playerId, ResultPage page,
                                   Reply callback);
  static Pending LeaderboardDaily(const ApiCaller& caller, const std::string& playerId, ResultPage page,
                                  Reply callback);
  static Pending LeaderboardWeekly(const ApiCaller& caller, const std::string& playerId, ResultPage page,
                                   Reply callback);
  static Pending LeaderboardFriends(const ApiCaller& caller, const ApiSession& session, ResultPage page,
                                    Reply callback);
  static Pending LeaderboardUpdateStats(const ApiCaller& caller, const std::string& playerId,
                                        const JsonObject& gameData, Reply callback);
};

}  // namespace tollimo
