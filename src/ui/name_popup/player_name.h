#pragma once

#include <string>

/// What the two screens that rename the player share.
namespace tollimo::player_name {

/// As many characters as the name fields take.
inline constexpr int kLongest = 20;
inline constexpr char kUpdating[] = "Updating Name";

/// Whether a name is long enough. If it is not, an alert says so.
bool CheckLength(const std::string& name);
/// Whether an error text tells of a reply that never came or made no sense, rather than of the name.
bool IsConnectionError(const std::string& error);
void ShowUpdateFailure(const std::string& error);

}  // namespace tollimo::player_name
