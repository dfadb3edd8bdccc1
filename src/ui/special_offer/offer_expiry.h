#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// The saved record of when an offer ends, which runs on the device's local clock.
namespace tollimo::offer_expiry {

bool IsRecorded(const std::string& offerId);
void Start(const std::string& offerId, int validSeconds);
/// None without a record, or with one that is no number.
std::optional<std::int64_t> SecondsLeft(const std::string& offerId);
/// Deletes the record and marks the offer as seen, so that it does not start again.
void End(const std::string& offerId);

}  // namespace tollimo::offer_expiry
