#pragma once

#include <string>

/// Small numbers by key, kept in a plain file of their own beside the save. They are no part of the player's profile:
/// nothing checks them, and a logout leaves them.
namespace tollimo::Preferences {

/// 0 for a key that was never set.
int GetInt(const std::string& key);
/// It is in the file when this returns. Throws std::system_error when the file cannot be written.
void SetInt(const std::string& key, int value);

}  // namespace tollimo::Preferences
