/*
 * Passes the game's sharing, identity and referral requests to the platform's DeepLinks service,
 * which answers through callbacks. Both ways of sharing use the same content and link properties,
 * and read the player's id and name from PlayerProfile at the moment of the call.
 */
#include "services/sharing/branch_manager.h"

#include "framework/device/etcetera.h"
#include "framework/game_config.h"
#include "framework/util/util.h"
#include "platform/deep_links.h"
#include "profile/player_profile.h"

namespace tollimo {
namespace {

using platform::DeepLinks;

// The player's name and suffix are joined by a hash sign: "Panda" with suffix 42 is sent as
// "Panda#42".
DeepLinks::Content GameContent() {
  return {
      .canonical_identifier = "toltoy/12345",
      .title = GameConfig::AppName,
      .description = "Try Tollimo  Now!",
      .image_url = GameConfig::AppImageURL(),
      .metadata = {{"userId", PlayerProfile::PlayerId()},
                   {"userName", Util::Format("{0}#{1}", PlayerProfile::PlayerName(), PlayerProfile::PlayerSuffix())}},
  };
}

DeepLinks::LinkProperties ShareProperties() { return {.feature = "share", .channel = "facebook"}; }

}  // namespace

void BranchManager::InitBranch() {
  DeepLinks::Current().Init([](const DeepLinks::Parameters& parameters, const DeepLinks::Error& error) {
    if (error) return Util::Log("Oh no, something went wrong: " + *error);
    if (parameters.empty()) return Util::Log("Branch initialization completed with no params ");
    // Only the names of the parameters go to the log, not their values.
    std::vector<std::string> keys;
    for (const auto& [key, value] : parameters) keys.push_back(key);
    Util::Log("Branch initialization completed with the following params: " + Util::Join(keys, ", "));
  });
}

void BranchManager::SetIdentityInBranch() { DeepLinks::Current().SetIdentity(PlayerProfile::PlayerId()); }

void BranchManager::ShareImage(const std::string& filePath) {
  // The path is captured by copy, because the callback may run after the caller's string is gone.
  // On an error the picture is not shared without its link either.
  const auto share = [filePath](const std::string& url, const DeepLinks::Error& error) {
    if (error) return;
    Util::Log("Branch.getShortURL shared params: " + url);
    Etcetera::ShareImage(filePath, "Join Tollimo in celebrating Diwali!\nGet the Game: ", url);
  };
  DeepLinks::Current().ShortLink(GameContent(), ShareProperties(), share);
}

void BranchManager::ShareToBranch() {
  const auto shared = [](const std::string& url, const DeepLinks::Error& error) {
    if (!error) Util::Log("Branch.shareLink shared params: " + url);
  };
  DeepLinks::Current().ShareLink(GameContent(), ShareProperties(), "Join Tollimo and his friends ", shared);
}

void BranchManager::RedeemBranchCredits() {
  DeepLinks::Current().LoadRewards([](bool changed, const DeepLinks::Error&) {
    if (!changed) return;
    // The balance is read once, so that the same amount is redeemed and added: 5 credits lead to
    // Redeem(5) and UpdateCoins(5). With a balance of 0 there is nothing to redeem.
    const int credits = DeepLinks::Current().Credits();
    if (credits >= 1) DeepLinks::Current().Redeem(credits);
    PlayerProfile::UpdateCoins(credits);
  });
}

}  // namespace tollimo
