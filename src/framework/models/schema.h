#pragma once

/// Key names that several kinds of record share.
namespace tollimo::BaseSchema {
inline constexpr char Id[] = "id";
inline constexpr char CreatedTimeStamp[] = "cts";
inline constexpr char LastModifiedTimeStamp[] = "lts";
}  // namespace tollimo::BaseSchema

/// The fields of a social-network user profile.
namespace tollimo::Schema::FacebookProfile {
inline constexpr char Id[] = "id";
inline constexpr char FirstName[] = "first_name";
inline constexpr char Gender[] = "gender";
inline constexpr char LastName[] = "last_name";
inline constexpr char Link[] = "link";
inline constexpr char Locale[] = "locale";
inline constexpr char Name[] = "name";
inline constexpr char Timezone[] = "timezone";
inline constexpr char UpdatedTime[] = "updated_time";
inline constexpr char Verified[] = "verified";
inline constexpr char FriendsList[] = "data";
}  // namespace tollimo::Schema::FacebookProfile
