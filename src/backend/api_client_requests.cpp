// The payload of every endpoint. The order of the fields is part of what is signed.

#include "backend/api_client.h"
#include "backend/end_points.h"
#include "backend/request_schema.h"
#include "backend/tollimo_api.h"
#include "framework/device/etcetera.h"
#include "framework/jobs/job.h"
#include "profile/player/player_sections.h"

namespace tollimo {
namespace {

namespace Key = Schema::APIRequest;
using Pending = ApiClient::Pending;
using Reply = ApiClient::Reply;

/// Sends the groups of fields as one payload.
Pending Post(const char* path, std::initializer_list<JsonObject> groups, Reply callback) {
  // The groups are copied into a fresh object, so the caller's own objects stay unchanged.
  JsonObject payload = JsonObject::New();
  for (const JsonObject& group : groups) {
    // Fields go in group by group in the order listed, so the order of the groups at each call
    // site sets the order of the fields in the payload. Swapping two groups changes the signed
    // text even though the values are the same.
    for (const auto& [key, value] : group) payload.Set(key, value);
  }
  // The callback is moved into the request, and the job is handed back so that the caller can kill
  // it.
  return Job::Create(ApiClient::SendPOSTRequest(ApiClient::BASE_URL() + path, payload, std::move(callback)));
}

// Wraps a single value as a group of its own, for endpoints that need one field more between or
// after the shared groups.
JsonObject Field(const char* key, Json value) { return {JsonMember(key, std::move(value))}; }

// Three fields that do not depend on the device. The API version comes from the client's constant
// and not from the caller.
JsonObject Application(const ApiCaller& caller) {
  return {{Key::ApplicationId, caller.applicationId},
          {Key::ApplicationVersion, caller.applicationVersion},
          {Key::APIVersion, ApiClient::API_VERSION}};
}

// An unknown device id goes out as the empty text here, whereas CommonOrNull sends null for it.
JsonObject DeviceId(const ApiCaller& caller) { return Field(Key::DeviceId, caller.deviceId.value_or("")); }

/// The five common fields, with null for what the device does not tell.
JsonObject CommonOrNull(const ApiCaller& caller) {
  // The device fields are set even when they hold nothing, so the payload has the same five fields
  // in the same order for every device.
  JsonObject fields = Application(caller);
  fields.Set(Key::DeviceId, caller.deviceId);
  fields.Set(Key::DeviceType, caller.deviceType);
  return fields;
}

/// The five common fields, with the empty text for what the device does not tell.
JsonObject Common(ApiCaller caller) {
  // The caller is taken by value, so filling the gaps does not touch the struct passed in. For a
  // caller without a device type, Common sends "" and CommonOrNull sends null; which of the two an
  // endpoint uses is therefore part of its payload.
  caller.deviceId = caller.deviceId.value_or("");
  caller.deviceType = caller.deviceType.value_or("");
  return CommonOrNull(caller);
}

// Used where an endpoint wants the player but no session; Fields(session) writes the session id as
// well.
JsonObject PlayerId(const std::string& id) { return Field(Key::PlayerId, id); }

// Without a backend session the session id is still written, as null, and not left out.
JsonObject Fields(const ApiSession& session) {
  return {{Key::PlayerId, session.playerId}, {Key::SessionId, session.sessionId}};
}

// Both numbers go out as given, with no range check: a default ResultPage asks for page 0 with 0
// records.
JsonObject Fields(ResultPage page) { return {{Key::PageNumber, page.number}, {Key::RecordsPerPage, page.size}}; }

// All eight fields are written every time. An account that is not known goes out as the empty
// text, unlike the null used for an unknown device detail.
JsonObject Fields(const PlayerAccounts& accounts) {
  return {{Key::DeviceToken, accounts.deviceToken},   {Key::Email, accounts.email},
          {Key::FacebookId, accounts.facebookId},     {Key::FacebookToken, accounts.facebookToken},
          {Key::GameCenterId, accounts.gameCenterId}, {Key::GameCircleUserId, accounts.gameCircleUserId},
          {Key::GooglePlayId, accounts.googlePlayId}, {Key::PhoneNumbers, accounts.phoneNumbers}};
}

// Each detail is optional, and one the device does not give is sent as null.
JsonObject Fields(const DeviceDescription& device) {
  return {{Key::DeviceName, device.name}, {Key::DeviceFamily, device.family}, {Key::OperatingSystem, device.osVersion},
          {Key::Carrier, device.carrier}, {Key::Language, device.language},   {Key::Country, device.country}};
}

// Shared by the name check and the name change, so that both send token, player and name in the
// same order.
JsonObject Naming(const std::string& deviceToken, const std::string& playerId, const std::string& name) {
  return {{Key::DeviceToken, deviceToken}, {Key::PlayerId, playerId}, {Key::PlayerName, name}};
}

// Sends four of the five common fields, then the player id, then whatever the endpoint adds. The
// device id follows the empty-text rule of DeviceId, not the null rule of CommonOrNull.
Pending PostWithoutDeviceType(const char* path, const ApiCaller& caller, const std::string& playerId,
                              const JsonObject& more, Reply callback) {
  return Post(path, {Application(caller), DeviceId(caller), PlayerId(playerId), more}, std::move(callback));
}

}  // namespace

// The values are matched to the members by position. The two device members have the same type, so
// reordering them in the struct would swap the values without a compile error.
ApiCaller ApiCaller::Current() {
  return {TollimoApi::APPLICATION_ID(), TollimoApi::APPLICATION_VERSION, TollimoApi::DeviceId(),
          TollimoApi::DeviceType()};
}

// Filled by position as well, and all six members share one type, so this list must follow the
// order of the declaration: the device model, for instance, lands in family because it stands
// second.
DeviceDescription DeviceDescription::Current() {
  return {Etcetera::GetDeviceName(),    TollimoApi::DeviceModel(),      Etcetera::GetOsVersion(),
          Etcetera::GetDeviceCarrier(), Etcetera::GetDefaultLanguage(), Etcetera::GetDeviceCountry()};
}

// No player id is sent, and the game data is the default object rather than the progress of a
// current player.
Pending ApiClient::PlayerRegister(const ApiCaller& caller, const PlayerAccounts& accounts,
                                  const DeviceDescription& device, Reply callback) {
  return Post(EndPoints::PlayerRegister,
              {Common(caller), Fields(accounts), Fields(device), Field(Key::GameData, GameData::GetDefaultObject())},
              callback);
}

Pending ApiClient::PlayerUpdate(const ApiCaller& caller, const PlayerAccounts& accounts,
                                const DeviceDescription& device, const PlayerState& player, Reply callback) {
  // Identity is kept apart from progress because the device fields go between them. Merging the
  // two groups would move the player id and name behind the device details.
  const JsonObject identity{{Key::PlayerId, player.playerId}, {Key::PlayerName, player.name}};
  const JsonObject progress{{Key::OneSignalId, player.oneSignalId},
                            {Key::Wallet, player.wallet},
                            {Key::GameData, player.gameData},
                            {Key::ItemsOwned, player.itemsOwned},
                            {Key::ItemsEquipped, player.equipped}};
  return Post(EndPoints::PlayerUpdate, {Common(caller), Fields(accounts), identity, Fields(device), progress},
              callback);
}

// Name and suffix travel as separate fields: "Ann" with suffix 7 is sent as the text "Ann" and the
// number 7, never joined to "Ann7".
Pending ApiClient::PlayerCheckName(const ApiCaller& caller, const std::string& deviceToken, const std::string& playerId,
                                   const std::string& name, int suffix, Reply callback) {
  return Post(EndPoints::PlayerCheckName,
              {Common(caller), Naming(deviceToken, playerId, name), Field(Key::PlayerNameSuffix, suffix)}, callback);
}

// Goes to the same endpoint as PlayerUpdate but carries only the common fields and the naming
// group, with no accounts, wallet or game data.
Pending ApiClient::PlayerUpdateName(const ApiCaller& caller, const std::string& deviceToken,
                                    const std::string& playerId, const std::string& name, Reply callback) {
  return Post(EndPoints::PlayerUpdate, {Common(caller), Naming(deviceToken, playerId, name)}, callback);
}

// The player is named under BuyerId here, not under PlayerId, and no session is sent.
Pending ApiClient::PurchaseMake(const ApiCaller& caller, const std::string& playerId, const PurchaseReport& purchase,
                                Reply callback) {
  const JsonObject fields{{Key::BuyerId, playerId},
                          {Key::PurchaseType, purchase.purchaseType},
                          {Key::ItemId, purchase.itemId},
                          {Key::ProductId, purchase.productId},
                          {Key::Currency, purchase.currency},
                          {Key::Cost, purchase.cost},
                          {Key::ReceiptData, purchase.receipt}};
  return Post(EndPoints::PurchaseMake, {Common(caller), fields}, callback);
}

Pending ApiClient::DataStatus(const ApiCaller& caller, Reply callback) {
  // Only the application fields go out; the device part of the caller is ignored.
  return Post(EndPoints::DataStatus, {Application(caller)}, callback);
}

Pending ApiClient::DataSync(const ApiCaller& caller, const ApiSession& session, const std::string& name,
                            const std::string& locale, const std::string& label, Reply callback) {
  // The label is what goes out as SyncVersion, and it comes first, although it is the last of the
  // three parameters.
  const JsonObject document{{Key::SyncVersion, label}, {Key::DocumentName, name}, {Key::Locale, locale}};
  return Post(EndPoints::DataSync, {Common(caller), Fields(session), document}, callback);
}

Pending ApiClient::PlayerGetPlayer(const ApiCaller& caller, const std::string& playerId, Reply callback) {
  // An unknown device id or type is null here, not the empty text as in the update calls.
  return Post(EndPoints::PlayerGetPlayer, {CommonOrNull(caller), PlayerId(playerId)}, callback);
}

Pending ApiClient::PlayerGetPlayerByFacebookId(const ApiCaller& caller, const ApiSession& session,
                                               const std::string& facebookId, Reply callback) {
  // Written out instead of using Fields(session), because the Facebook id goes between the player
  // id and the session id.
  const JsonObject fields{
      {Key::PlayerId, session.playerId}, {Key::FacebookId, facebookId}, {Key::SessionId, session.sessionId}};
  return Post(EndPoints::PlayerGetPlayerByFacebookId, {CommonOrNull(caller), fields}, callback);
}

// The id is the whole payload: this lookup and the two after it take neither caller nor session,
// so no common fields are sent.
Pending ApiClient::PlayerGetPlayerByGameCircleUserId(const std::string& id, Reply callback) {
  return Post(EndPoints::PlayerGetPlayerByGameCircleUserId, {Field(Key::GameCircleUserId, id)}, callback);
}

Pending ApiClient::PlayerGetPlayerByGooglePlayId(const std::string& id, Reply callback) {
  return Post(EndPoints::PlayerGetPlayerByGooglePlayId, {Field(Key::GooglePlayId, id)}, callback);
}

Pending ApiClient::PlayerGetPlayerByGameCenterId(const std::string& id, Reply callback) {
  return Post(EndPoints::PlayerGetPlayerByGameCenterId, {Field(Key::GameCenterId, id)}, callback);
}

Pending ApiClient::PlayerSearch(const ApiCaller& caller, const ApiSession& session, const std::string& text,
                                ResultPage page, Reply callback) {
  return Post(EndPoints::PlayerSearch,
              {CommonOrNull(caller), Fields(session), Field(Key::SearchText, text), Fields(page)}, callback);
}

// The player id is the last field, since the empty group adds nothing after it.
Pending ApiClient::SessionCreate(const ApiCaller& caller, const std::string& playerId, Reply callback) {
  return PostWithoutDeviceType(EndPoints::SessionCreate, caller, playerId, {}, callback);
}

Pending ApiClient::GameSessionGetOpponents(const ApiCaller& caller, const std::string& playerId, int count,
                                           Reply callback) {
  // Unlike SessionCreate this includes the device type, and it sends null for unknown device
  // values.
  return Post(EndPoints::PlayerGetOpponents,
              {CommonOrNull(caller), PlayerId(playerId), Field(Key::OpponentCount, count)}, callback);
}

// The mission and achievement calls identify the player by the session fields alone and send no
// application or device fields.
Pending ApiClient::DailyMissionGet(const ApiSession& session, Reply callback) {
  return Post(EndPoints::DailyMissionGet, {Fields(session)}, callback);
}

Pending ApiClient::DailyMissionUpdate(const ApiSession& session, const JsonArray& missions, Reply callback) {
  // The DailyMission field holds the whole array of missions here, but a single mission id in
  // DailyMissionReward.
  return Post(EndPoints::DailyMissionUpdate, {Fields(session), Field(Key::DailyMission, missions)}, callback);
}

Pending ApiClient::DailyMissionReward(const ApiSession& session, const std::string& missionId, Reply callback) {
  return Post(EndPoints::DailyMissionReward, {Fields(session), Field(Key::DailyMission, missionId)}, callback);
}

Pending ApiClient::AchievementsGetUserData(const ApiSession& session, Reply callback) {
  return Post(EndPoints::AchievementsGetUserData, {Fields(session)}, callback);
}

Pending ApiClient::AchievementsUpdate(const ApiSession& session, const JsonArray& achievements, Reply callback) {
  // As with missions, one key serves two shapes: an array for the update, one id for the reward.
  return Post(EndPoints::AchievementsUpdate, {Fields(session), Field(Key::Achievements, achievements)}, callback);
}

Pending ApiClient::AchievementsReward(const ApiSession& session, const std::string& achievementId, Reply callback) {
  return Post(EndPoints::AchievementsReward, {Fields(session), Field(Key::Achievements, achievementId)}, callback);
}

Pending ApiClient::RequestSend(const ApiCaller& caller, const ApiSession& session, const OutgoingRequest& request,
                               Reply callback) {
  // The session's player is written under SenderId as well as PlayerId, so a request cannot name a
  // sender other than that player. The signature in these fields is passed on as the caller gave
  // it and is separate from the signing of the payload by the transport.
  const JsonObject fields{{Key::RequestType, request.type},
                          {Key::SenderId, session.playerId},
                          {Key::SenderEquipped, request.senderEquipped},
                          {Key::SenderAvatarURL, request.senderAvatarUrl},
                          {Key::ReceiverId, request.receiverId},
                          {Key::Data, request.data},
                          {Key::Signature, request.signature},
                          {Key::IsPush, request.isPush},
                          {Key::PushMessage, request.pushMessage},
                          {Key::ExpiryTime, request.expirySeconds}};
  return Post(EndPoints::RequestSend, {Common(caller), Fields(session), fields}, callback);
}

Pending ApiClient::RequestPending(const ApiCaller& caller, const ApiSession& session, const std::string& type,
                                  Reply callback) {
  // The type stands alone here, whereas RequestRespond adds an action after it.
  return Post(EndPoints::RequestPending, {Common(caller), Fields(session), Field(Key::RequestType, type)}, callback);
}

Pending ApiClient::RequestRespond(const ApiCaller& caller, const ApiSession& session, const std::string& type,
                                  const std::string& action, Reply callback) {
  // No id of a single request is sent; the reply is described by type and action only.
  return Post(EndPoints::RequestRespond,
              {Common(caller), Fields(session), Field(Key::RequestType, type), Field(Key::Action, action)}, callback);
}

Pending ApiClient::FriendGetAll(const ApiCaller& caller, const ApiSession& session, Reply callback) {
  return Post(EndPoints::FriendGetAll, {Common(caller), Fields(session)}, callback);
}

Pending ApiClient::FriendRemove(const ApiCaller& caller, const ApiSession& session, const std::string& friendId,
                                Reply callback) {
  // The player who removes comes from the session, and the friend to be removed from the argument.
  return Post(EndPoints::FriendRemove, {Common(caller), Fields(session), Field(Key::FriendId, friendId)}, callback);
}

// The global, daily and weekly boards send the same fields and differ only in their path, so a
// change to one payload usually concerns all three.
Pending ApiClient::LeaderboardGlobal(const ApiCaller& caller, const std::string& playerId, ResultPage page,
                                     Reply callback) {
  return PostWithoutDeviceType(EndPoints::LeaderboardGlobal, caller, playerId, Fields(page), callback);
}

Pending ApiClient::LeaderboardDaily(const ApiCaller& caller, const std::string& playerId, ResultPage page,
                                    Reply callback) {
  return PostWithoutDeviceType(EndPoints::LeaderboardDaily, caller, playerId, Fields(page), callback);
}

Pending ApiClient::LeaderboardWeekly(const ApiCaller& caller, const std::string& playerId, ResultPage page,
                                     Reply callback) {
  return PostWithoutDeviceType(EndPoints::LeaderboardWeekly, caller, playerId, Fields(page), callback);
}

Pending ApiClient::LeaderboardFriends(const ApiCaller& caller, const ApiSession& session, ResultPage page,
                                      Reply callback) {
  // The friends board takes a session in place of a bare player id, and so sends the session id
  // and also the device type.
  return Post(EndPoints::LeaderboardFriends, {Common(caller), Fields(session), Fields(page)}, callback);
}

Pending ApiClient::LeaderboardUpdateStats(const ApiCaller& caller, const std::string& playerId,
                                          const JsonObject& gameData, Reply callback) {
  // The game data takes the place that the page has in the global, daily and weekly boards.
  return PostWithoutDeviceType(EndPoints::LeaderboardUpdateStats, caller, playerId, Field(Key::GameData, gameData),
                               callback);
}

}  // namespace tollimo
