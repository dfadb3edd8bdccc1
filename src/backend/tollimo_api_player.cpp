// The player at the backend: registration, update, name, purchases and lookups.

#include <utility>

#include "analytics/analytics_manager.h"
#include "backend/api_client.h"
#include "backend/backend_hooks.h"
#include "backend/tollimo_api.h"
#include "content/game_element.h"
#include "engine/resources/log.h"
#include "framework/messaging/message_broker.h"
#include "framework/storage/local_storage.h"
#include "framework/util/util.h"
#include "profile/player/player.h"
#include "profile/player_profile.h"

namespace tollimo {
namespace {

namespace Result = Schema::APIResponse::ResultFields;

/// Where the registration stands. The update that follows it carries the backend's name for the player, so a rename
/// must not overtake it: one asked for meanwhile waits for that update's reply.
enum class Registration { Idle, Requested, FirstUpdate, FirstUpdateThenRename };
Registration registration = Registration::Idle;

// Loaded once, on the first call, from the saved document, and null when there is none. It hands
// out a reference because Adopt and SetPlayer assign through it; code that already holds the old
// pointer keeps the old object, so ask again after a reply.
std::shared_ptr<Player>& Mirror() {
  static std::shared_ptr<Player> mirror = [] {
    const JsonObject stored = TollimoApi::ApiPlayerDoc();
    return stored ? MakeModel<Player>(stored) : nullptr;
  }();
  return mirror;
}

/// The reply's player, which may come as an object or as a text that holds one; null if it is neither.
std::shared_ptr<Player> PlayerIn(const APIResponse& response) {
  // Only a text is parsed again; any other value goes to AsObject as it is. Each call builds a new
  // Player, so two calls for one reply give two separate objects.
  const Json value = response.Result()[Result::Player];
  const JsonObject doc = (value.Is<std::string>() ? Json::TryParse(value.ToString()) : value).AsObject();
  return doc ? MakeModel<Player>(doc) : nullptr;
}

// A missing name and an empty one count the same, which is why callers may read *PlayerName()
// after this has returned true.
bool HasName(const Player& player) { return !player.PlayerName().value_or("").empty(); }

/// Makes the reply's player the mirror, in memory and in the save.
void Adopt(const APIResponse& response, bool takeName) {
  // The response must hold a player that PlayerIn can read, as the pointer is used unchecked when
  // takeName is set. Both callers test for that first. With takeName false the mirror and the
  // saved document still change, but the profile keeps its full name and player name.
  const LocalStorage::Batch batch;
  const auto player = Mirror() = PlayerIn(response);
  LocalStorage::Instance().SetString(LocalStorageKeys::API_PLAYER, response.Result()[Result::Player].ToString());
  if (!takeName || !HasName(*player)) return;
  PlayerProfile::SetFullName(player->FullName());
  // A listener that fails must not keep the reply from its caller, or the sync would wait for ever.
  engine::Guard("Player name", [&player] { PlayerProfile::SetPlayerName(*player->PlayerName()); });
}

// Reads the waiting name at the moment of sending, so a name that was cleared while the first
// update was under way is not sent.
void RenameToTutorialName() {
  const std::string name = PlayerProfile::NameAfterTutorial();
  if (!name.empty()) TollimoApi::PlayerUpdateName(name, {});
}

void CompleteRegistration(const std::string& playerId, const APIResponse& response) {
  {
    // An id without its document would leave a player who can neither register nor update.
    const LocalStorage::Batch batch;
    // The id and the mirror both have to be in place before PlayerUpdate below, which gives up at
    // once if the player is not registered or the mirror is null.
    PlayerProfile::SetPlayerId(playerId);
    AnalyticsManager::Init();
    AnalyticsManager::SetUserId(playerId);
    Adopt(response, true);
  }
  // Set before the call because PlayerUpdate can answer before it returns. Set afterwards, it
  // would overwrite the Idle from that answer, and later renames would wait for a reply that had
  // already come.
  registration = Registration::FirstUpdate;
  TollimoApi::PlayerUpdate([](bool updated) {
    Util::Log(Util::Format("[API] Player update after registration: {0}", updated));
    // The state returns to Idle whether or not the update succeeded, so a failed one does not hold
    // back a waiting rename. The old value tells whether SendTutorialName asked for a rename in
    // the meantime.
    if (std::exchange(registration, Registration::Idle) == Registration::FirstUpdateThenRename) RenameToTutorialName();
  });
}

void FillFromProfile(Wallet& wallet) {
  wallet.SetCoins(PlayerProfile::Coins());
  wallet.SetLadoos(PlayerProfile::Ladoos());
  wallet.SetMysteryBoxes(PlayerProfile::MysteryBox());
  wallet.SetHats(PlayerProfile::Hats());
  wallet.SetBats(PlayerProfile::Bats());
  wallet.SetStars(PlayerProfile::Stars());
}

void FillFromProfile(GameData& data) {
  data.SetVideosStarted(PlayerProfile::VideoStarted());
  data.SetVideosCompleted(PlayerProfile::VideoCompleted());
  data.SetZaprStarted(PlayerProfile::ZaprStarted());
  data.SetZaprCompleted(PlayerProfile::ZaprCompleted());
  data.SetIronSourceStarted(PlayerProfile::IronSourceStarted());
  data.SetIronSourceCompleted(PlayerProfile::IronSourceCompleted());
  data.SetPokktStarted(PlayerProfile::PokktStarted());
  data.SetPokktCompleted(PlayerProfile::PokktCompleted());
  data.SetSeventyNineStarted(PlayerProfile::SeventyNineStarted());
  data.SetSeventyNineCompleted(PlayerProfile::SeventyNineCompleted());
  data.SetEngineVideoStarted(PlayerProfile::EngineVideoStarted());
  data.SetEngineVideoCompleted(PlayerProfile::EngineVideoCompleted());
  data.SetVungleStarted(PlayerProfile::VungleStarted());
  data.SetVungleCompleted(PlayerProfile::VungleCompleted());
  data.SetAdcolonyStarted(PlayerProfile::AdColonyStarted());
  data.SetAdcolonyCompleted(PlayerProfile::AdColonyCompleted());
  data.SetVideoRefillCount(PlayerProfile::VideoRefillCount());
  data.SetLowEnergyShownCount(PlayerProfile::LowEnergyShownCount());
  data.SetLowEnergyShownVideoCount(PlayerProfile::LowEnergyShownWithVideoCount());
  data.SetTotalXP(PlayerProfile::PlayerXP());
  data.SetTotalScore(PlayerProfile::PlayerXP());
  data.SetMysteryBoxOpenViaVideo(PlayerProfile::OpenMysterBoxViaVideo());
  data.SetMysteryBoxOpenViaVideoFail(PlayerProfile::OpenMysterBoxViaVideoFail());
}

// Overwrites the model with the profile's current values, nested parts included. PlayerUpdate
// passes the mirror itself, so these values show through TollimoApi::Player() before the backend
// has replied, and stay there if it refuses them.
void FillFromProfile(Player& player) {
  player.SetPlayerName(PlayerProfile::PlayerName());
  FillFromProfile(*player.Wallet());
  FillFromProfile(*player.GameData());

  JsonArray owned = JsonArray::New();
  for (const std::string& id : PlayerProfile::UnlockedItems()) {
    // An unlocked id that the content no longer knows is still reported as owned, with an empty
    // type.
    const auto element = GameElementManager::GetGameElementById(id);
    owned.Add(ItemOwned::GetItemOwnedDoc(id, element ? element->Type() : "", ItemOwned::NEVER_EXPIRES));
  }
  player.ItemsOwned()->UpdateRaw(owned);

  // The backend expects the outfit under both keys.
  player.Equipped()->SetCharacter(PlayerProfile::CurrentOutfitId());
  player.Equipped()->SetBoardId(PlayerProfile::CurrentOutfitId());
}

// Shared by the three lookups below. They go through here and not through Adopt, as the player
// found may be another one than the player of this device. The callback is captured by value
// because the reply can outlive the call.
ApiClient::Reply HandOverPlayer(TollimoApi::PlayerCallback callback) {
  return [callback](const APIResponse& response) {
    TollimoApi::CheckAPIResponseGetObjAndCallback<Player>(response, Result::Player, callback, MakeModel<Player>);
  };
}

}  // namespace

std::shared_ptr<Player> TollimoApi::Player() { return Mirror(); }

// Replaces the mirror in memory only. The saved document stays as it was until Adopt next writes
// it.
void TollimoApi::SetPlayer(std::shared_ptr<tollimo::Player> player) { Mirror() = std::move(player); }

std::optional<std::string> TollimoApi::ApiPlayerStr() {
  return LocalStorage::Instance().GetString(LocalStorageKeys::API_PLAYER);
}

// Parses the saved text anew on each call, so it shows the last player that Adopt stored, without
// what FillFromProfile has since written into the mirror.
JsonObject TollimoApi::ApiPlayerDoc() { return Json::TryParse(ApiPlayerStr().value_or("")).AsObject(); }

bool TollimoApi::IsRegistered() { return PlayerProfile::IsRegistered(); }

// True only until the reply to the registration comes. During the first update that follows, the
// player counts as registered and this is false.
bool TollimoApi::IsRegistering() { return registration == Registration::Requested; }

void TollimoApi::PlayerRegister(const std::string& email, const std::vector<std::string>& phoneNumbers,
                                const std::string& facebookId, const std::string& facebookToken,
                                const std::string& gameCenterId, const std::string& gameCircleUserId,
                                const std::string& googlePlayId, PlayerCallback callback) {
  // A second request, or one for a registered player, is answered at once with null. SyncData
  // relies on getting an answer here, since its document step starts from this callback.
  if (IsRegistered() || IsRegistering()) {
    if (callback) callback(nullptr);
    return;
  }
  const PlayerAccounts accounts{DeviceToken(),    email,        facebookId,  facebookToken, gameCenterId,
                                gameCircleUserId, googlePlayId, phoneNumbers};
  ApiClient::PlayerRegister(ApiCaller::Current(), accounts, DeviceDescription::Current(),
                            [callback](const APIResponse& response) {
                              // The error flag is not looked at: a player who comes with an error is registered all the
                              // same.
                              auto player = response.Result()[Result::Player].AsObject() ? PlayerIn(response) : nullptr;
                              // Back to Idle first, so a reply without a usable player id leaves
                              // the way open for another attempt. With an id, CompleteRegistration
                              // moves the state on to FirstUpdate.
                              registration = Registration::Idle;
                              if (const std::string id = player ? player->PlayerId().value_or("") : ""; !id.empty()) {
                                // The guard keeps a failure in here from skipping the callback
                                // below, on which a waiting sync depends.
                                engine::Guard("Registration", [&] { CompleteRegistration(id, response); });
                                // Adopt has parsed the reply a second time into its own object.
                                // The caller gets that shared one, not the copy that was made to
                                // read the id.
                                player = Mirror();
                              }
                              if (callback) callback(player);
                            });
  // Set after the call, so one that throws leaves the state at Idle and registration can be tried
  // again. The reply sets Idle itself and therefore has to come later than this line.
  registration = Registration::Requested;
}

void TollimoApi::SendTutorialName() {
  const std::string name = PlayerProfile::NameAfterTutorial();
  if (name.empty()) return;
  // The profile takes the name before the backend has confirmed it. If the first update is still
  // under way, its reply then finds a name other than the one it sent and leaves this one alone.
  PlayerProfile::SetPlayerName(name);
  MessageBroker::Publish(Messages::PlayerRegistered);
  // Right after registration the state is FirstUpdate: it becomes FirstUpdateThenRename, the next
  // line sends nothing, and the update's reply sends the name. When the state is Idle, the next
  // line sends it directly.
  if (registration == Registration::FirstUpdate) registration = Registration::FirstUpdateThenRename;
  if (registration != Registration::FirstUpdateThenRename) RenameToTutorialName();
}

void TollimoApi::PlayerUpdate(StatusCallback callback) {
  const auto mirror = Mirror();
  // This answer comes before the function returns, so callers must have their own state ready
  // before they call.
  if (!IsRegistered() || !mirror) {
    if (callback) callback(false);
    return;
  }
  FillFromProfile(*mirror);
  // The email comes from the mirror, that is from the backend's last document, while the other
  // accounts are read afresh from the hooks and the profile.
  const PlayerAccounts accounts{DeviceToken(),
                                mirror->Email().value_or(""),
                                BackendHooks::FacebookUserId(),
                                BackendHooks::FacebookAccessToken(),
                                PlayerProfile::GameCenterId(),
                                PlayerProfile::GameCircleUserId(),
                                PlayerProfile::GooglePlayId(),
                                PhoneNumbers()};
  const PlayerState state{PlayerProfile::PlayerId(),   PlayerProfile::PlayerName(),  OneSignalId(),
                          mirror->Wallet()->GetRaw(),  mirror->GameData()->GetRaw(), mirror->ItemsOwned()->GetRaw(),
                          mirror->Equipped()->GetRaw()};
  // Keeps the name as it was sent, to compare on arrival. If "Asha" was sent and the profile says
  // "Mira" by then, Adopt gets takeName false and "Mira" stays. An update confirmed without a
  // readable player leaves the mirror alone but still reports true.
  const auto onReply = [callback, nameSent = state.name](const APIResponse& response) {
    const bool updated = CheckAPIResponseAndGet<bool>(response, Result::Updated);
    // A name that the child has changed meanwhile is newer than the one in the reply.
    if (updated && PlayerIn(response)) Adopt(response, PlayerProfile::PlayerName() == nameSent);
    if (callback) callback(updated);
  };
  ApiClient::PlayerUpdate(ApiCaller::Current(), accounts, DeviceDescription::Current(), state, onReply);
}

void TollimoApi::PlayerCheckName(const std::string& name, NameCallback callback) {
  if (!CanMakeRegisteredCall(callback)) return;
  const auto onReply = [name, callback](const APIResponse& response) {
    if (!callback) return;
    const bool banned = CheckAPIResponseAndGet<bool>(response, Result::Banned);
    // Builds the full form of the name: "Asha" with the suffix 42 is handed over as "Asha#42". A
    // banned name is handed over bare.
    const std::string suffix = "#" + std::to_string(response.Result()[Result::NameSuffix].AsInt());
    callback(CheckAPIResponseAndGet<bool>(response, Result::Available), banned ? name : name + suffix,
             response.Message().value_or(""));
  };
  ApiClient::PlayerCheckName(ApiCaller::Current(), DeviceToken(), PlayerProfile::PlayerId(), name, 1, onReply);
}

void TollimoApi::PlayerUpdateName(const std::string& name, MessageCallback callback) {
  if (!CanMakeRegisteredCall(callback)) return;
  const auto onReply = [name, callback](const APIResponse& response) {
    const bool updated = CheckAPIResponseAndGet<bool>(response, Result::Updated);
    // On failure nothing is changed, so a waiting tutorial name survives and SendTutorialName can
    // send it again after a later sync's update.
    if (updated) {
      const LocalStorage::Batch batch;
      if (const auto player = PlayerIn(response); player && HasName(*player))
        PlayerProfile::SetFullName(player->FullName());
      // Stores the name that was asked for, not the one in the reply; only the full name comes
      // from there.
      PlayerProfile::SetPlayerName(name);
      // Whichever name this was, an older one that is still waiting must not replace it.
      PlayerProfile::SetNameAfterTutorial("");
    }
    if (callback) callback(updated, response.Message().value_or(""));
  };
  ApiClient::PlayerUpdateName(ApiCaller::Current(), DeviceToken(), PlayerProfile::PlayerId(), name, onReply);
}

void TollimoApi::Purchase(const std::string& productId, const std::string& itemId, const std::string& currency,
                          float cost, const std::string& receipt, const std::string& purchaseType,
                          MessageCallback callback) {
  if (!IsRegistered()) return;
  // Filled by position, in another order than the parameters: the item comes before the product.
  // Both are strings, so a swap would still compile.
  const PurchaseReport report{purchaseType, itemId, productId, currency, cost, receipt};
  ApiClient::PurchaseMake(
      ApiCaller::Current(), PlayerProfile::PlayerId(), report, [callback](const APIResponse& response) {
        if (callback)
          callback(CheckAPIResponseAndGet<bool>(response, Result::Success), response.Message().value_or(""));
      });
}

void TollimoApi::GetPlayerByGameCircleUserId(const std::string& id, PlayerCallback callback) {
  ApiClient::PlayerGetPlayerByGameCircleUserId(id, HandOverPlayer(std::move(callback)));
}

void TollimoApi::GetPlayerByGooglePlayId(const std::string& id, PlayerCallback callback) {
  ApiClient::PlayerGetPlayerByGooglePlayId(id, HandOverPlayer(std::move(callback)));
}

void TollimoApi::GetPlayerByGameCenterId(const std::string& id, PlayerCallback callback) {
  ApiClient::PlayerGetPlayerByGameCenterId(id, HandOverPlayer(std::move(callback)));
}

}  // namespace tollimo
