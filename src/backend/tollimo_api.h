#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/api_response.h"
#include "engine/scene/event.h"
#include "engine/scene/routine.h"
#include "framework/util/date_time.h"

namespace tollimo {

class Job;
class Player;

/// The facade through which the game talks to its backend: server time, version check, configuration sync, and the
/// player's registration, update, name and purchases. Everything runs in the background and calls back on the main
/// thread; nothing is retried. Without a backend address every request simply fails.
///
/// Every callback may be empty. One that refers to a scene object must check that the object still exists.
class TollimoApi {
 public:
  using StatusCallback = std::function<void(bool status)>;
  using PlayerCallback = std::function<void(std::shared_ptr<tollimo::Player>)>;
  /// The message is the reply's "msg", or empty.
  using MessageCallback = std::function<void(bool status, const std::string& message)>;
  using NameCallback = std::function<void(bool available, const std::string& name, const std::string& message)>;

  TollimoApi() = delete;

  // The device and the application

  /// The version that the backend knows this client by, whatever the installed package says.
  static constexpr char APPLICATION_VERSION[] = "6.0";
  static std::string APPLICATION_ID();
  /// The installed package's version name and code; 0 if they are not numbers.
  static float APP_VERSION();
  static int BUILD_VERSION();
  static std::string DeviceType() { return "android"; }
  static std::string Publisher() { return "marbo"; }
  static std::string Country() { return ""; }
  static std::string DeviceModel();
  static std::string DeviceId();
  static std::string DeviceToken();
  static std::string OneSignalId();
  static std::vector<std::string> PhoneNumbers() { return {}; }

  // The session. Subscribe with AddOnce to be sure of a single entry.

  static inline engine::Event<> OnSessionReceived;
  static inline engine::Event<> OnSessionExpired;
  static inline engine::Event<> OnSessionConflict;
  static inline engine::Event<const std::string&> OnServerUnavailable;
  static inline bool IsSessionConflicted = false;
  static inline std::string ServerUnavailableMessage;

  static std::optional<std::string> SessionId();
  static void SetSessionId(std::optional<std::string> id);
  /// Local time; the earliest time there is before the first session and after ClearSession.
  static DateTime SessionReceivedTime();
  static void ClearSession();
  static bool IsSessionValid();
  static bool IsServerAvailable() { return ServerUnavailableMessage.empty(); }
  static void RaiseServerUnavailable(const std::string& message);
  static void RaiseSessionReceivedEvent();
  static void RaiseSessionExpiredEvent();
  /// Raises its event only once until a new session id is set.
  static void RaiseOnSessionConflict();

  // Server time

  /// Seconds by which the local clock was ahead when ServerTime was last read.
  static inline double ServerTimeDiff = 0;

  /// Calls back with true on success, and not at all on failure.
  static std::shared_ptr<Job> GetServerTime(StatusCallback callback = {});
  /// The last stamp received, moved on by the local clock, plus 1.
  static std::int64_t ServerTimestamp();
  static void SetServerTimestamp(std::int64_t stamp);
  /// While none is known: the device's UTC time during the launch's request, else the latest time there is.
  static DateTime ServerTime();
  static DateTime LocalServerTime();

  // New versions

  /// Gives the announcement's text and the address of its picture.
  static inline engine::Event<const std::string&, const std::string&> OnNewVersionAvailable;
  static inline bool IsNewVersionAvailable = false;

  static void SoftVersionCheck();
  static void VersionCheck();
  static void RaiseNewVersionAvailable(const std::string& text, const std::string& imageUrl);

  // Configuration sync

  /// Updates or registers the player, then downloads the documents that differ from the backend's. Calls back once,
  /// unless a sync is already running: then this call does nothing at all.
  static void SyncData(StatusCallback callback = {});
  static engine::Routine SyncGameData(StatusCallback callback);
  /// Asks for the backend's hashes, and gives its reply to the callback.
  static std::shared_ptr<Job> FetchDataStatus(std::function<void(const APIResponse&)> callback);
  /// Queues the documents whose synced copies differ from the backend's, reading each a slice in each frame: one may
  /// be megabytes long.
  static engine::Routine CompareDocuments(APIResponse status);
  static void ValidateDataHash(const APIResponse& response, const std::string& file, const std::string& rootKey,
                               const std::string& label, const std::function<JsonObject(const std::string&)>& reader);
  /// Downloads one document over its synced copy.
  static std::shared_ptr<Job> DataSync(const std::string& name, const std::string& label, StatusCallback callback);
  static std::filesystem::path GetFilePath(const std::string& relativePath);

  // The player

  /// The mirror of the backend's document; null until one is stored or received.
  static std::shared_ptr<tollimo::Player> Player();
  static void SetPlayer(std::shared_ptr<tollimo::Player> player);
  /// The mirror's stored copy.
  static std::optional<std::string> ApiPlayerStr();
  static JsonObject ApiPlayerDoc();
  static bool IsRegistered();
  static bool IsRegistering();

  /// Calls back with null if the player is registered or being registered already, or if no player comes back.
  static void PlayerRegister(const std::string& email, const std::vector<std::string>& phoneNumbers,
                             const std::string& facebookId, const std::string& facebookToken,
                             const std::string& gameCenterId, const std::string& gameCircleUserId,
                             const std::string& googlePlayId, PlayerCallback callback);
  /// Sends the profile. For an unregistered player it calls back with false at once.
  static void PlayerUpdate(StatusCallback callback = {});
  /// Unless the name is banned, the callback gets it with the backend's suffix: "Asha#4", and also "Asha#0".
  static void PlayerCheckName(const std::string& name, NameCallback callback);
  static void PlayerUpdateName(const std::string& name, MessageCallback callback);
  /// Reports a purchase already made. For an unregistered player it sends nothing and never calls back.
  static void Purchase(const std::string& productId, const std::string& itemId, const std::string& currency, float cost,
                       const std::string& receipt, const std::string& purchaseType, MessageCallback callback = {});

  // These only hand over what they find; nothing is stored.
  static void GetPlayerByGameCircleUserId(const std::string& id, PlayerCallback callback);
  static void GetPlayerByGooglePlayId(const std::string& id, PlayerCallback callback);
  static void GetPlayerByGameCenterId(const std::string& id, PlayerCallback callback);

  // Reply checks

  /// Whether the reply is no error and its result has all the keys.
  static bool CheckAPIResponseStatus(const APIResponse& response, const std::vector<std::string>& keys = {});

  /// The result's value under the key if the reply is sound and the value is exactly a T; else the default.
  template <class T>
  static T CheckAPIResponseAndGet(const APIResponse& response, const std::string& key, T defaultValue = {}) {
    const Json value = CheckAPIResponseStatus(response, {key}) ? response.Result()[key] : Json();
    return value.Is<T>() ? *value.GetIf<T>() : defaultValue;
  }
  /// A model over the object under the key, or null.
  template <class Model>
  static std::shared_ptr<Model> CheckAPIResponseAndGet(const APIResponse& response, const std::string& key,
                                                       const ModelConverter<Model>& constructor) {
    const auto record = CheckAPIResponseAndGet<JsonObject>(response, key);
    return record ? constructor(record) : nullptr;
  }
  template <class T>
  static void CheckAPIResponseGetObjAndCallback(const APIResponse& response, const std::string& key,
                                                const std::function<void(T)>& callback) {
    if (callback) callback(CheckAPIResponseAndGet<T>(response, key));
  }
  template <class Model>
  static void CheckAPIResponseGetObjAndCallback(const APIResponse& response, const std::string& key,
                                                const std::function<void(std::shared_ptr<Model>)>& callback,
                                                const ModelConverter<Model>& constructor) {
    if (callback) callback(CheckAPIResponseAndGet<Model>(response, key, constructor));
  }

  /// Guards. When one says no, it has called the callback with the given values, or with defaults if none are given.
  template <class Callback, class... Values>
  static bool CanMakeRegisteredCall(const Callback& callback, const Values&... values) {
    return IsRegistered() || Refuse(callback, values...);
  }
  template <class Callback, class... Values>
  static bool CheckSession(const Callback& callback, const Values&... values) {
    return VerifySession() || Refuse(callback, values...);
  }

 private:
  template <class... Arguments, class... Values>
  static bool Refuse(const std::function<void(Arguments...)>& callback, const Values&... values) {
    if constexpr (sizeof...(Values) == 0) {
      if (callback) callback(std::remove_cvref_t<Arguments>()...);
    } else {
      if (callback) callback(values...);
    }
    return false;
  }
  static bool VerifySession();
  /// Sends the name that is waiting, if any, once the update that follows a registration has reported.
  static void SendTutorialName();
};

}  // namespace tollimo
