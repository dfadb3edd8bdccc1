// Where the player is and what has been seen and done: rooms, playlists, missions and offers.

#include "content/item_ids.h"
#include "content/rules/game_settings.h"
#include "framework/game_config.h"
#include "framework/messaging/message_broker.h"
#include "framework/messaging/messages.h"
#include "framework/storage/local_storage.h"
#include "framework/util/text.h"
#include "profile/player_profile.h"
#include "profile/profile_hooks.h"
#include "profile/saved_values.h"

namespace tollimo {
namespace {

constexpr char kCurrentRoom[] = "current_room";
constexpr saved::IdList kCompletedMissions{"completed_missions"};
constexpr saved::IdList kSkippedMissions{"skipped_missions"};
constexpr saved::IdList kSeenOffers{"offer_seen_array"};
constexpr int kPartiesForChefAchievement = 10;

// The meters are saved as fractions from 0 to 1. Truncation comes first, so 0.999 gives 99 and 100
// appears only for a full meter; the rounding then merely turns a whole float into an int.
int MeterPercentage(const char* key) { return Util::RoundToInt(std::trunc(saved::Read<float>(key) * 100)); }

}  // namespace

std::string PlayerProfile::CurrentRoom() {
  const auto room = saved::Read<std::string>(kCurrentRoom);
  // A stored but empty name counts as no room too.
  return room.empty() ? "LivingRoom" : room;
}

void PlayerProfile::SetCurrentRoom(const std::string& room) { saved::Write(kCurrentRoom, room); }

void PlayerProfile::UpdatePlaylistIndex(const std::string& id, int value) {
  if (id == DailyItemTypes::PlaylistDance) {
    SetDancePlayListIndex(value);
  } else if (id == DailyItemTypes::PlaylistMusic) {
    SetMusicPlayListIndex(value);
  } else {
    // Any id other than the dance and music ones lands here, so an unknown id moves the nursery
    // playlist.
    SetNurseryPlayListIndex(value);
  }
}

void PlayerProfile::UpdateBirthdayCount(int numToModify) {
  // Adding in 64 bits keeps the sum from overflowing before it is narrowed to the stored int.
  SetBirthdayDayCount(saved::Narrow(std::int64_t{BirthdayDayCount()} + numToModify));
  // The count is read back after the change: going from 9 to 10 passes, and so does each later
  // call, which asks for the achievement again.
  if (BirthdayDayCount() < kPartiesForChefAchievement) return;
  const auto settings = GameSettingsManager::ConfigDetails();
  // The id from the settings comes first. The built-in one is used when the settings are not
  // loaded or leave it empty.
  const std::string configured = settings ? settings->ChefAchievementId() : "";
  ProfileHooks::UnlockAchievement(configured.empty() ? GameConfig::AchievementsChefUnlockId() : configured);
}

void PlayerProfile::ResetRewardViewCounter() { SetLastShownRewardCount(0); }

int PlayerProfile::SleepPercentage() { return MeterPercentage(LocalStorageKeys::SLEEP_METER); }
int PlayerProfile::FeedPercentage() { return MeterPercentage(LocalStorageKeys::FEED_METER); }
int PlayerProfile::CleanPercentage() { return MeterPercentage(LocalStorageKeys::CLEAN_METER); }

bool PlayerProfile::AddToCompletedMissions(const std::string& id) {
  // Add() answers true only for an id that the list lacked, so completing a mission twice
  // publishes once. The id is already in the list when subscribers run.
  if (kCompletedMissions.Add(id)) MessageBroker::Publish(Messages::MissionCompleted, JsonObject{{"mid", id}});
  return true;
}

bool PlayerProfile::AddMissionToCompletedList(const std::string& id) { return AddToCompletedMissions(id); }

bool PlayerProfile::IsMissionCompleted(const std::string& id) { return kCompletedMissions.Contains(id); }

bool PlayerProfile::AddToSkippedMissions(const std::string& id) {
  // Skipping is kept apart from completing: it publishes nothing, and IsMissionCompleted() stays
  // as it was.
  kSkippedMissions.Add(id);
  return true;
}

bool PlayerProfile::IsMissionSkipped(const std::string& id) { return kSkippedMissions.Contains(id); }

void PlayerProfile::AddToSeenOffers(const std::string& id) { kSeenOffers.Add(id); }

// With the key gone the list reads as empty, so HasSeenOffers() turns false and each offer counts
// as unseen again.
void PlayerProfile::ClearSeenOffers() { LocalStorage::Instance().DeleteKey(kSeenOffers.key); }

bool PlayerProfile::IsOfferSeen(const std::string& id) { return kSeenOffers.Contains(id); }

bool PlayerProfile::HasSeenOffers() { return !kSeenOffers.Items().empty(); }

}  // namespace tollimo
