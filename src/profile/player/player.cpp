/*
 * Gives out the parts of a player document as models and lists that are made when first asked for
 * and then kept. Section and List do this for most getters, filling mutable fields so that the
 * getters can be const. The lists are copies, and the Add methods change the copy that later reads
 * return.
 */
#include "profile/player/player.h"

#include "framework/game_config.h"
#include "framework/util/util.h"

namespace tollimo {
namespace {

// Keeps the order in which ids were first added; adding one again changes nothing.
void AddOnce(std::vector<std::string>& ids, const std::string& id) {
  if (!Util::Contains(ids, id)) ids.push_back(id);
}

}  // namespace

std::string IPlayerInfo::FacebookPictureURL(const std::string& facebookId) {
  return "https://" + GameConfig::FacebookGraphHost() + "/" + facebookId + "/picture";
}

// Filling these two fields beforehand makes Section return them without looking in the document,
// which has neither. The other parts are still made on first use.
Player::Player()
    : BaseModel(JsonObject::New()),
      _Wallet(std::make_shared<tollimo::Wallet>()),
      _GameData(std::make_shared<tollimo::GameData>()) {}

// A missing name counts as empty, so a suffix of 12 alone gives "#12".
std::string Player::FullName() const {
  return Schema::Player::FormatName(PlayerName().value_or(""), PlayerNameSuffix());
}

// Nothing here empties a cache once it is filled, so later calls share the same model, and a
// change made through one caller's pointer is seen by the others.
template <class Model>
std::shared_ptr<Model> Player::Section(std::shared_ptr<Model>& cache, const char* key) const {
  if (!cache) cache = GetModel<Model>(key);
  return cache;
}

std::shared_ptr<Wallet> Player::Wallet() const { return Section(_Wallet, Schema::Player::Wallet); }

std::shared_ptr<GameData> Player::GameData() const { return Section(_GameData, Schema::Player::GameData); }

std::shared_ptr<ItemsEquipped> Player::Equipped() const { return Section(_Equipped, Schema::Player::ItemsEquipped); }

std::shared_ptr<BaseCollection<ItemOwned>> Player::ItemsOwned() const {
  if (!_ItemsOwned)
    _ItemsOwned = std::make_shared<BaseCollection<ItemOwned>>(Get<JsonArray>(Schema::Player::ItemsOwned));
  return _ItemsOwned;
}

// Returns the kept copy itself, not another one, which is what lets the Add methods alter it.
std::vector<std::string>& Player::List(CachedList& cache, const char* key) const {
  if (!cache) cache = GetStringList(key);
  return *cache;
}

const std::vector<std::string>& Player::UnlockedContent() const {
  return List(_UnlockedContent, Schema::Player::UnlockedContent);
}

void Player::AddUnlockedContent(const std::string& id) {
  AddOnce(List(_UnlockedContent, Schema::Player::UnlockedContent), id);
}

const std::vector<std::string>& Player::GameFeaturesUnlocked() const {
  return List(_GameFeaturesUnlocked, Schema::Player::GameFeaturesUnlocked);
}

void Player::AddGameFeatureUnlocked(const std::string& id) {
  AddOnce(List(_GameFeaturesUnlocked, Schema::Player::GameFeaturesUnlocked), id);
}

// The numbers in the text follow the order of the arguments, so a new field must go in at the same
// place in both. Calling this also makes the parts that were not yet asked for.
std::string Player::ToString() const {
  return Util::Format(
      "[Player: Wallet={0}, GameData={1}, Equipped={2}, PlayerId={3}, DeviceId={4}, DeviceType={5}, PlayerName={6}, "
      "Email={7}, FacebookId={8}, PhoneNumbers={9}, WalletDoc={10}, GameDataDoc={11}, ItemsEquippedDoc={12}, "
      "ItemsOwned={13}]",
      Wallet()->GetRaw(), GameData()->GetRaw(), Equipped()->GetRaw(), PlayerId(), DeviceId(), DeviceType(),
      PlayerName(), Email(), FacebookId(), PhoneNumbers(), WalletDoc(), GameDataDoc(), ItemsEquippedDoc(),
      ItemsOwned()->GetRaw());
}

}  // namespace tollimo
