/*
 * Keeps each offer's end in local storage as a decimal count of seconds, under a key formed from
 * the offer's id. Start writes it, SecondsLeft compares it with the clock, and End deletes it.
 */
#include "ui/special_offer/offer_expiry.h"

#include <algorithm>
#include <cmath>

#include "framework/storage/local_storage.h"
#include "framework/storage/local_storage_keys.h"
#include "framework/util/text.h"
#include "profile/player_profile.h"

namespace tollimo::offer_expiry {
namespace {

std::string Key(const std::string& offerId) { return Util::Format(LocalStorageKeys::OFFER_EXPIRY_FORMAT, offerId); }

std::string Record(const std::string& offerId) { return LocalStorage::Instance().GetStringOrDefault(Key(offerId)); }

// Start and SecondsLeft must count from the same zero, here a default DateTime.
std::int64_t Now() { return std::llround(DateTime::Now().SecondsSince(DateTime())); }

}  // namespace

bool IsRecorded(const std::string& offerId) { return !Record(offerId).empty(); }

void Start(const std::string& offerId, int validSeconds) {
  LocalStorage::Instance().SetString(Key(offerId), std::to_string(Now() + validSeconds));
}

std::optional<std::int64_t> SecondsLeft(const std::string& offerId) {
  const auto expiry = Util::ParseLong(Record(offerId));
  if (!expiry) return std::nullopt;
  // Zero or negative once the end is past: an expiry of 1000 read at 1030 gives -30.
  return std::max<std::int64_t>(*expiry, 0) - Now();
}

void End(const std::string& offerId) {
  const LocalStorage::Batch batch;
  PlayerProfile::AddToSeenOffers(offerId);
  LocalStorage::Instance().DeleteKey(Key(offerId));
}

}  // namespace tollimo::offer_expiry
