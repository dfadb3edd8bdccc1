/*
 * Describes the player document and its parts to the script engine, naming the C++ getters and
 * setters behind each property. RegisterScriptTypes is the way in: it registers the parts and then
 * the player whose properties return them.
 */
#include "framework/scripting/script_class.h"
#include "profile/player/player.h"

namespace tollimo {
namespace {

// The script sees the getter's own name, so renaming a getter here also renames the property that
// scripts use.
#define READ(Class, Name) .Property(#Name, &Class::Name)
// Needs a setter named Set plus the getter's name: Coins is paired with SetCoins.
#define READ_WRITE(Class, Name) .Property(#Name, &Class::Name, &Class::Set##Name)

// clang-format off
void RegisterSections() {
  ScriptClass<Wallet>("Wallet").Extends<BaseModel>()
      READ_WRITE(Wallet, Coins) READ_WRITE(Wallet, Ladoos) READ_WRITE(Wallet, MysteryBoxes)
      READ_WRITE(Wallet, Hats) READ_WRITE(Wallet, Bats) READ_WRITE(Wallet, Stars);

  // The included list expands into one property per field in the middle of this chain. A field
  // added to it also becomes a key in the schema, and GameData must have its getter and setter.
  ScriptClass<GameData>("GameData").Extends<BaseModel>()
#define FIELD(Name, Constant, key) READ_WRITE(GameData, Name)
#include "profile/player/game_data_fields.inc"
      READ_WRITE(GameData, EngineVideoStarted) READ_WRITE(GameData, EngineVideoCompleted);

  ScriptClass<ItemOwned>("ItemOwned").Extends<BaseModel>()
      READ(ItemOwned, Type) READ(ItemOwned, ExpiryTimeStamp) READ(ItemOwned, IsExpired);
  ScriptClass<BaseCollection<ItemOwned>>("ItemOwnedCollection").Sequence();

  ScriptClass<ItemsEquipped>("ItemsEquipped").Extends<BaseModel>()
      READ_WRITE(ItemsEquipped, Character) READ_WRITE(ItemsEquipped, BoardId);
}

}  // namespace

void Player::RegisterScriptTypes() {
  RegisterSections();
  // The unlocked lists are read-only properties; scripts add to them through the two Add methods
  // below, which skip an id that is already there.
  ScriptClass<Player>("Player").Extends<BaseModel>()
      READ(Player, PlayerId) READ(Player, Name) READ_WRITE(Player, PlayerName) READ(Player, PlayerNameSuffix)
      READ(Player, FullName) READ(Player, DeviceId) READ(Player, DeviceType) READ(Player, Email)
      READ(Player, FacebookId) READ(Player, FacebookToken) READ(Player, AvatarURL) READ(Player, PhoneNumbers)
      READ_WRITE(Player, OneSignalId) READ_WRITE(Player, Referrer) READ_WRITE(Player, ReferrerJson)
      READ(Player, WalletDoc) READ(Player, GameDataDoc) READ(Player, ItemsEquippedDoc)
      READ(Player, Wallet) READ(Player, GameData) READ(Player, Equipped) READ(Player, ItemsOwned)
      READ(Player, ItemsUnlocked) READ(Player, UnlockedContent) READ(Player, GameFeaturesUnlocked)
      .Method("AddUnlockedContent", &Player::AddUnlockedContent)
      .Method("AddGameFeatureUnlocked", &Player::AddGameFeatureUnlocked)
      .Method("ToString", &Player::ToString);
}
// clang-format on

}  // namespace tollimo
