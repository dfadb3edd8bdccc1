// Coins, ladoos, energy and the level that experience has reached.

#include "content/rules/game_settings.h"
#include "content/rules/player_levels.h"
#include "framework/messaging/message_broker.h"
#include "framework/messaging/messages.h"
#include "framework/storage/local_storage.h"
#include "framework/util/text.h"
#include "profile/player_profile.h"
#include "profile/saved_values.h"

namespace tollimo {
namespace {

/// A balance, and the running total of what was taken from it.
struct Account {
  const char* balanceKey;
  const char* spentKey;

  /// Gives the new balance.
  int Change(int delta) const {
    // The batch keeps the balance and its total in step in the file. A delta of -30 adds 30 to the
    // spent total and takes 30 from the balance; a positive delta leaves the total alone. The
    // negation is done in 64 bits because the lowest int has no positive counterpart.
    const LocalStorage::Batch batch;
    if (delta < 0) saved::Add(spentKey, -std::int64_t{delta});
    return saved::Add(balanceKey, delta);
  }
};

constexpr Account kCoins{LocalStorageKeys::COINS_KEY, "coins_spent"};
constexpr Account kLadoos{LocalStorageKeys::LADOOS_KEY, "ladoos_spent"};
constexpr Account kEnergy{"energy", "energy_spent"};
constexpr Account kMysteryBoxes{"mysterybox", "mysterybox_opened"};

void UpdateCurrency(const Account& currency, int delta, const char* path) {
  const int balance = currency.Change(delta);
  // Published after the change, so a subscriber that reads the balance agrees with the message.
  // The old amount is worked back from the new one: a balance of 470 after a delta of -30 gives
  // 500.
  MessageBroker::Publish(path,
                         JsonObject{{"amount", balance}, {"oldamount", saved::Narrow(std::int64_t{balance} - delta)}});
}

}  // namespace

void PlayerProfile::UpdateCoins(int coinsToModify) {
  UpdateCurrency(kCoins, coinsToModify, Messages::AppCoinsHudRefresh);
}

void PlayerProfile::UpdateLadoos(int ladoosToModify) {
  UpdateCurrency(kLadoos, ladoosToModify, Messages::AppLadoosHudRefresh);
}

// Unlike coins and ladoos, this publishes nothing.
void PlayerProfile::UpdateMysteryBoxes(int boxToModify) { kMysteryBoxes.Change(boxToModify); }

void PlayerProfile::UpdateEnergy(int amountToModify) {
  const int maximum = MaxEnergy();
  {
    const LocalStorage::Batch batch;
    // With a maximum of 10, a balance of 8 and a gain of 5, the account reaches 13 and is set back
    // to 10. The batch keeps the 13 out of the file, and its scope ends before the message goes
    // out.
    if (kEnergy.Change(amountToModify) > maximum) SetEnergy(maximum);
  }
  // The bar receives a fraction, not an amount. The maximum is 0 when there is no level, hence the
  // guard against dividing by it.
  const float fraction = maximum > 0 ? static_cast<float>(Energy()) / static_cast<float>(maximum) : 0;
  MessageBroker::Publish(Messages::AppEnergyBarRefresh, JsonObject{{"amount", fraction}});
}

// Exactly enough is enough. This only asks; the energy is taken by UpdateEnergy() with a negative
// amount.
bool PlayerProfile::HasEnergyToPlay(int decreaseAmount) { return Energy() >= decreaseAmount; }

int PlayerProfile::MaxEnergy() {
  const auto level = PlayerLevel();
  if (!level) return 0;
  // Without the golden battery, or without loaded settings, the multiplier stays 1. With it, a
  // level maximum of 20 and a multiplier of 1.5 give 30.
  const auto settings = HasGoldenBattery() ? GameSettingsManager::ConfigDetails() : nullptr;
  const float multiplier = settings ? settings->GoldenBatteryMultiplier() : 1;
  return Util::RoundToInt(static_cast<float>(level->MaximumEnergy()) * multiplier);
}

std::shared_ptr<PlayerLevelInfo> PlayerProfile::PlayerLevel() {
  const auto level = PlayerLevelManager::GetPlayerLevelInfoByXP(PlayerXP());
  // Experience beyond the last level matches no level; falling back to the last one keeps
  // MaxEnergy() from dropping to 0 there.
  return level ? level : PlayerLevelManager::GetPlayerLevelInfoByLevel(PlayerLevelManager::LastLevelNumber());
}

float PlayerProfile::LevelCompletionPercentage() {
  return PlayerLevelManager::GetLevelCompletionPercentage(PlayerXP());
}

}  // namespace tollimo
