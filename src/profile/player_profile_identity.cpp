// Who the player is: names, linked accounts and the day of the install.

#include "framework/messaging/message_broker.h"
#include "framework/messaging/messages.h"
#include "framework/storage/local_storage_keys.h"
#include "framework/util/text.h"
#include "profile/player_profile.h"
#include "profile/profile_hooks.h"
#include "profile/saved_values.h"

namespace tollimo {
namespace {

constexpr char kFullName[] = "full_name";
constexpr char kNameAfterTutorial[] = "name_after_tutorial";
constexpr double kSecondsPerDay = 86400;

}  // namespace

// The player id decides, not the name: Initialize() gives even an unregistered player a name.
bool PlayerProfile::IsRegistered() { return !PlayerId().empty(); }

std::string PlayerProfile::PlayerName() { return saved::Read<std::string>(LocalStorageKeys::PLAYER_NAME); }

void PlayerProfile::SetPlayerName(const std::string& name) {
  saved::Write(LocalStorageKeys::PLAYER_NAME, name);
  // The message carries no name, so subscribers have to read PlayerName(); the write therefore
  // comes first.
  MessageBroker::Publish(Messages::AppPlayerNameHudRefresh);
}

std::string PlayerProfile::Username() { return PlayerName(); }

std::string PlayerProfile::FullName() {
  const auto name = saved::Read<std::string>(kFullName);
  // Initialize() stores a full name too, so SetPlayerName() alone does not change this result
  // while that one is kept.
  return name.empty() ? PlayerName() : name;
}

void PlayerProfile::SetFullName(const std::string& name) { saved::Write(kFullName, name); }

std::string PlayerProfile::NameAfterTutorial() { return saved::Read<std::string>(kNameAfterTutorial); }

void PlayerProfile::SetNameAfterTutorial(const std::string& name) { saved::Write(kNameAfterTutorial, name); }

std::string PlayerProfile::FacebookId() { return saved::Read<std::string>(LocalStorageKeys::FACEBOOK_USER_ID); }

// True means that the name was not empty and was handed to the key chain. It says nothing about
// the backend, whose answer arrives through the callback of PlayerUpdate().
bool PlayerProfile::SetUserDetails(const std::string& username) {
  if (username.empty()) return false;
  ProfileHooks::SetUsernameInKeyChain(username);
  if (!ProfileHooks::IsGameHubLoggedIn()) return true;
  ProfileHooks::MarkGameHubSuccess();
  ProfileHooks::PlayerUpdate([](bool updated) {
    if (updated) ProfileHooks::MarkGameHubSuccess();
  });
  return true;
}

DateTime PlayerProfile::InstalledDate() {
  // A save without an install date reads 0, the start of 1970, and DaysSinceInstall() then runs to
  // tens of thousands.
  return Util::FromUnixTimestamp(saved::Read<int>(LocalStorageKeys::INSTALLED_DATE));
}

int PlayerProfile::DaysSinceInstall() {
  // Counts spans of 24 hours, not calendar days: 11 hours give 0, 13 hours give 1, and both 1.5
  // and 2.5 days give 2.
  return Util::RoundToInt(DateTime::UtcNow().SecondsSince(InstalledDate()) / kSecondsPerDay);
}

}  // namespace tollimo
