#pragma once

#include "framework/models/base_model.h"

namespace tollimo {

namespace Schema::APIResponse {
inline constexpr char IsError[] = "error", Message[] = "msg", Result[] = "result";

/// The names of the values inside "result".
namespace ResultFields {
inline constexpr char ServerTimeStamp[] = "st", Upgrade[] = "upg", SoftUpgrade[] = "su", HardUpgrade[] = "hu";
inline constexpr char Player[] = "player", Updated[] = "updated", Available[] = "available", Banned[] = "banned";
inline constexpr char Name[] = "nm", NameSuffix[] = "nms", Success[] = "success", Created[] = "created";
inline constexpr char Response[] = "response", Items[] = "items", Data[] = "data", SessionId[] = "si";
inline constexpr char Page[] = "pg", ResultsPerPage[] = "rp", Leaderboard[] = "lb";
inline constexpr char DailyMission[] = "dm", EndTime[] = "et", Rewards[] = "rw";
}  // namespace ResultFields
}  // namespace Schema::APIResponse

/// The envelope of every reply of the backend: an error flag, a message and a result.
class APIResponse : public BaseModel {
 public:
  using BaseModel::BaseModel;
  /// An envelope without a result.
  APIResponse(bool isError, const std::string& message);

  bool IsError() const { return GetBool(Schema::APIResponse::IsError); }
  std::optional<std::string> Message() const { return GetString(Schema::APIResponse::Message); }
  /// None unless the result is an object.
  JsonObject Result() const { return Get<JsonObject>(Schema::APIResponse::Result); }
  bool IsResultValid() const { return static_cast<bool>(Result()); }
  std::string ToString() const;
};

}  // namespace tollimo
