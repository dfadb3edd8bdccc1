#pragma once

#include "framework/models/base_model.h"
#include "profile/player/player_schema.h"

/// The sub-documents of the backend's player document. One that wraps no record reads 0 and drops what is written.
namespace tollimo {

#define INTEGER_PROPERTY(Name, key)        \
  int Name() const { return GetInt(key); } \
  void Set##Name(int value) { Set(key, value); }

/// Currencies, boxes and collectibles.
class Wallet : public BaseModel {
 public:
  explicit Wallet(JsonObject doc = JsonObject::New()) : BaseModel(std::move(doc)) {}

  INTEGER_PROPERTY(Coins, Schema::Player::WalletFields::Coins)
  INTEGER_PROPERTY(Ladoos, Schema::Player::WalletFields::Ladoos)
  INTEGER_PROPERTY(MysteryBoxes, Schema::Player::WalletFields::Mysteryboxes)
  INTEGER_PROPERTY(Hats, Schema::Player::WalletFields::Hat)
  INTEGER_PROPERTY(Bats, Schema::Player::WalletFields::Bat)
  INTEGER_PROPERTY(Stars, Schema::Player::WalletFields::Star)
};

/// Experience, and a counter for everything that the child can do.
class GameData : public BaseModel {
 public:
  explicit GameData(JsonObject doc = JsonObject::New()) : BaseModel(std::move(doc)) {}

  /// The game data of a player who is just being registered.
  static JsonObject GetDefaultObject();

  INTEGER_PROPERTY(EngineVideoStarted, Schema::Player::GameDataFields::EngineVideoStarted())
  INTEGER_PROPERTY(EngineVideoCompleted, Schema::Player::GameDataFields::EngineVideoCompleted())
#define FIELD(Property, Constant, key) INTEGER_PROPERTY(Property, key)
#include "profile/player/game_data_fields.inc"
};

#undef INTEGER_PROPERTY

/// One owned catalogue element.
class ItemOwned : public BaseModel {
 public:
  static constexpr int NEVER_EXPIRES = -1;

  using BaseModel::BaseModel;
  ItemOwned(const std::string& id, const std::string& type, int expiry)
      : BaseModel(GetItemOwnedDoc(id, type, expiry)) {}
  static JsonObject GetItemOwnedDoc(const std::string& id, const std::string& type, int expiry);

  std::optional<std::string> Type() const { return GetString(Schema::Player::ItemsOwnedFields::Type); }
  /// Unix seconds; anything below 1 never expires.
  int ExpiryTimeStamp() const { return GetInt(Schema::Player::ItemsOwnedFields::ExpiryTimeStamp); }
  bool IsExpired() const;
};

/// What the player wears.
class ItemsEquipped : public BaseModel {
 public:
  using BaseModel::BaseModel;

  std::optional<std::string> Character() const { return GetString(Schema::Player::ItemsEquippedFields::Outfit); }
  void SetCharacter(const std::string& id) { Set(Schema::Player::ItemsEquippedFields::Outfit, id); }
  std::optional<std::string> BoardId() const { return GetString(Schema::Player::ItemsEquippedFields::Board); }
  void SetBoardId(const std::string& id) { Set(Schema::Player::ItemsEquippedFields::Board, id); }
};

}  // namespace tollimo
