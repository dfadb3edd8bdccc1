#pragma once

#include "engine/resources/resources.h"
#include "framework/storage/local_storage.h"
#include "framework/util/collections.h"
#include "profile/player_profile.h"
#include "support/engine_test.h"
#include "support/synced_document.h"

namespace tollimo {

/// A new player who is past the tutorial. A test may put small documents of its own in place of the built-in ones.
class ContentTest : public EngineTest {
 protected:
  ContentTest() {
    PlayerProfile::Initialize();
    PlayerProfile::SetShouldShowTutorial(false);
  }

  /// Delivers the records as a sync would.
  template <class Manager>
  static void Use(const std::string& records) {
    Deliver<Manager>(records);
  }

  static void SetBalances(int coins, int ladoos) {
    PlayerProfile::SetCoins(coins);
    PlayerProfile::SetLadoos(ladoos);
  }
  static std::pair<int, int> Balances() { return {PlayerProfile::Coins(), PlayerProfile::Ladoos()}; }
};

template <class Sequence>
std::vector<std::string> IdsOf(const Sequence& models) {
  return Util::Select(models, [](const auto& model) { return model ? model->Id() : "null"; });
}

}  // namespace tollimo
