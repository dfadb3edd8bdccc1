/*
 * Wraps the JSON of social replies in typed models whose simple accessors look up a key at each
 * call. The static list functions turn a reply's array into models. Two parts are built once and
 * kept instead: a request's push message and a leaderboard's entries. The keys stand in a schema
 * namespace for each kind of reply, apart from those borrowed from the player and request schemas.
 */
#pragma once

#include "backend/request_schema.h"
#include "profile/player/player.h"

/// The models of the backend's replies about other players: friends, their requests and the leaderboards.
namespace tollimo {

namespace Schema::PlayerInfo {
// Keys have a meaning only within their namespace: "av" is the picture here but the application
// version in APIRequest.
inline constexpr char Id[] = "_id", Name[] = "nm", FacebookId[] = "fbid", AvatarURL[] = "av";
inline constexpr char GameData[] = "gd", ItemsEquipped[] = "eq";
}  // namespace Schema::PlayerInfo

namespace Schema::Request {
// Replies give the kind of request as "type", whereas APIRequest::RequestType is "tp", so the
// constants of the two namespaces cannot stand in for each other.
inline constexpr char Id[] = "_id", SenderId[] = "sid", SenderName[] = "nm", ReceiverId[] = "rid", Type[] = "type";
inline constexpr char SenderAvatarURL[] = "sav", ExpiryTimestamp[] = "ets", SenderEqupipped[] = "seq", Data[] = "data";
inline constexpr char IsPush[] = "push", PushMessage[] = "message", Signature[] = "sg";
namespace PushMessageFields = APIRequest::PushMessageFields;
}  // namespace Schema::Request

namespace Schema::Leaderboard {
// Rank is the odd one out: LeaderboardItemCollection writes it into the entries on the client,
// while the other three are read from the reply.
inline constexpr char PageNo[] = "pg", ResultsPerPage[] = "rp", Items[] = "lb", Rank[] = "rank";
}

/// What the backend shows of another player.
class PlayerInfo : public BaseModel, public IPlayerInfo {
 public:
  using BaseModel::BaseModel;
  // The optional leaves room for "no list", which a caller must tell apart from a list with no
  // players before using the result.
  static std::optional<Models<PlayerInfo>> GetPlayerItemsFromArray(const JsonArray& array);

  // The text accessors return an optional, so an absent value need not be passed off as an empty
  // string.
  std::optional<std::string> Id() const override { return GetString(Schema::PlayerInfo::Id); }
  std::optional<std::string> Name() const override { return GetString(Schema::PlayerInfo::Name); }
  std::optional<std::string> FacebookId() const override { return GetString(Schema::PlayerInfo::FacebookId); }
  /// The player's own picture, else the one on Facebook.
  std::optional<std::string> AvatarURL() const override;
  JsonObject GameDataDoc() const override { return Get<JsonObject>(Schema::PlayerInfo::GameData); }
  JsonObject ItemsEquippedDoc() const override { return Get<JsonObject>(Schema::PlayerInfo::ItemsEquipped); }
};

// Has the same fields as PlayerInfo and inherits its accessors, including the fallback to the
// Facebook picture.
class Friend : public PlayerInfo {
 public:
  using PlayerInfo::PlayerInfo;
  // Hides the base class's function of the same kind in purpose only: a list of Friend is a
  // different type from a list of PlayerInfo, so it needs a builder of its own.
  static std::optional<Models<Friend>> GetFriendsFromArray(const JsonArray& array);
};

// The text of a notification that travels inside a Request. It is reached through
// Request::PushMessage, and each of its four parts may be absent.
class PushMessage : public BaseModel {
 public:
  using BaseModel::BaseModel;

  // The keys come from APIRequest by way of an alias, so messages are read with the same spelling
  // as they are sent.
  std::optional<std::string> Title() const { return GetString(Schema::Request::PushMessageFields::Title); }
  std::optional<std::string> Text() const { return GetString(Schema::Request::PushMessageFields::Text); }
  std::optional<std::string> GroupKey() const { return GetString(Schema::Request::PushMessageFields::GroupKey); }
  std::optional<std::string> GroupDescription() const {
    return GetString(Schema::Request::PushMessageFields::GroupDescription);
  }
};

/// A request that another player has sent.
class Request : public BaseModel {
 public:
  using BaseModel::BaseModel;

  std::optional<std::string> Id() const { return GetString(Schema::Request::Id); }
  std::optional<std::string> SenderId() const { return GetString(Schema::Request::SenderId); }
  std::optional<std::string> SenderName() const { return GetString(Schema::Request::SenderName); }
  std::optional<std::string> ReceiverId() const { return GetString(Schema::Request::ReceiverId); }
  std::optional<std::string> Type() const { return GetString(Schema::Request::Type); }
  std::optional<std::string> SenderAvatarURL() const { return GetString(Schema::Request::SenderAvatarURL); }
  std::optional<std::string> Signature() const { return GetString(Schema::Request::Signature); }
  int ExpiryTimestamp() const { return GetInt(Schema::Request::ExpiryTimestamp); }
  JsonObject SenderEquippedDoc() const { return Get<JsonObject>(Schema::Request::SenderEqupipped); }
  JsonObject DataDoc() const { return Get<JsonObject>(Schema::Request::Data); }
  bool IsPush() const { return GetBool(Schema::Request::IsPush); }
  /// Never null.
  std::shared_ptr<tollimo::PushMessage> PushMessage() const;

  /// The game makes no friends, so a request is left unanswered and the callback is never called.
  void RespondToFriendRequest(bool /*accepted*/, const std::function<void(bool)>& /*callback*/) const {}

 private:
  // Filled by the first call of PushMessage, which is const, hence mutable. The type needs its
  // namespace because inside this class the plain name means the method. Copies of a Request made
  // after that call share one message.
  mutable std::shared_ptr<tollimo::PushMessage> _pushMessage;
};

// One row of a leaderboard. It takes its keys from the player's own schema, not from
// Schema::PlayerInfo. The place written by the collection sits in the row's document and is not
// part of ToString.
class LeaderboardItem : public BaseModel {
 public:
  using BaseModel::BaseModel;

  std::optional<std::string> PlayerName() const { return GetString(Schema::Player::PlayerName); }
  // The suffix is a number kept apart from the name, so a caller that wants both must join them.
  int PlayerNameSuffix() const { return GetInt(Schema::Player::PlayerNameSuffix); }
  std::optional<std::string> FacebookId() const { return GetString(Schema::Player::FacebookId); }
  JsonObject GameDataDoc() const { return Get<JsonObject>(Schema::Player::GameData); }
  JsonObject ItemsEquipped() const { return Get<JsonObject>(Schema::Player::ItemsEquipped); }
  std::string ToString() const;
};

/// Writes each entry's place, counted from 1, into the entry itself as "rank".
class LeaderboardItemCollection : public BaseCollection<LeaderboardItem> {
 public:
  // Explicit, because building a collection changes the entries it is given and should not happen
  // through a silent conversion.
  explicit LeaderboardItemCollection(const JsonArray& entries);
};

/// One page of a leaderboard.
class Leaderboard : public BaseModel {
 public:
  using BaseModel::BaseModel;

  int PageNo() const { return GetInt(Schema::Leaderboard::PageNo); }
  int ResultsPerPage() const { return GetInt(Schema::Leaderboard::ResultsPerPage); }
  // Builds the collection on the first call and returns that same one afterwards. The reference
  // points into this object and must not outlive it.
  const LeaderboardItemCollection& Items() const;

 private:
  // Empty until Items is first called. The optional allows this delay, as the collection can only
  // be built from an array.
  mutable std::optional<LeaderboardItemCollection> _items;
};

}  // namespace tollimo
