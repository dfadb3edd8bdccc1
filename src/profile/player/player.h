#pragma once

#include "framework/models/base_collection.h"
#include "profile/player/player_sections.h"

namespace tollimo {

/// What can be shown of any player, whether it is our own document or an entry in a list of others.
class IPlayerInfo {
 public:
  virtual ~IPlayerInfo() = default;

  virtual std::optional<std::string> Id() const = 0;
  virtual std::optional<std::string> Name() const = 0;
  virtual std::optional<std::string> FacebookId() const = 0;
  virtual std::optional<std::string> AvatarURL() const = 0;
  virtual JsonObject GameDataDoc() const = 0;
  virtual JsonObject ItemsEquippedDoc() const = 0;

  static std::string FacebookPictureURL(const std::string& facebookId);
};

/// The document that the backend keeps for a registered player. It works on a document that has none of its keys, so
/// the session statistics use an empty one as their bag of counters.
///
/// The sub-models and lists are built on first use and then kept.
class Player : public BaseModel, public IPlayerInfo {
 public:
  /// An empty document, with a wallet and game data of its own that are not linked into it.
  Player();
  explicit Player(JsonObject doc) : BaseModel(std::move(doc)) {}

  /// Lends the document and its sub-documents to the game scripts.
  static void RegisterScriptTypes();

  std::optional<std::string> Id() const override { return BaseModel::Id(); }
  std::optional<std::string> PlayerId() const { return GetString(Schema::Player::PlayerId); }
  std::optional<std::string> Name() const override { return PlayerName(); }
  std::optional<std::string> PlayerName() const { return GetString(Schema::Player::PlayerName); }
  void SetPlayerName(const std::string& name) { Set(Schema::Player::PlayerName, name); }
  /// The number that tells apart players of one name; 0 for none.
  int PlayerNameSuffix() const { return GetInt(Schema::Player::PlayerNameSuffix); }
  std::string FullName() const;

  std::optional<std::string> DeviceId() const { return GetString(Schema::Player::DeviceId); }
  std::optional<std::string> DeviceType() const { return GetString(Schema::Player::DeviceType); }
  std::optional<std::string> Email() const { return GetString(Schema::Player::Email); }
  std::optional<std::string> FacebookId() const override { return GetString(Schema::Player::FacebookId); }
  std::optional<std::string> FacebookToken() const { return GetString(Schema::Player::FacebookToken); }
  std::optional<std::string> AvatarURL() const override { return FacebookPictureURL(FacebookId().value_or("")); }
  std::vector<std::string> PhoneNumbers() const { return GetStringList(Schema::Player::PhoneNumbers); }
  std::optional<std::string> OneSignalId() const { return GetString(Schema::Player::OneSignalId); }
  void SetOneSignalId(const std::string& id) { Set(Schema::Player::OneSignalId, id); }
  std::optional<std::string> Referrer() const { return GetString(Schema::Player::Referrer); }
  void SetReferrer(const std::string& partner) { Set(Schema::Player::Referrer, partner); }
  std::optional<std::string> ReferrerJson() const { return GetString(Schema::Player::ReferrerJson); }
  void SetReferrerJson(const std::string& json) { Set(Schema::Player::ReferrerJson, json); }

  JsonObject WalletDoc() const { return Get<JsonObject>(Schema::Player::Wallet); }
  JsonObject GameDataDoc() const override { return Get<JsonObject>(Schema::Player::GameData); }
  JsonObject ItemsEquippedDoc() const override { return Get<JsonObject>(Schema::Player::ItemsEquipped); }
  /// Never null. Their setters change the document, if it has such a sub-document.
  std::shared_ptr<tollimo::Wallet> Wallet() const;
  std::shared_ptr<tollimo::GameData> GameData() const;
  std::shared_ptr<ItemsEquipped> Equipped() const;
  /// Never null. Giving it another array does not change the document.
  std::shared_ptr<BaseCollection<ItemOwned>> ItemsOwned() const;
  std::vector<std::string> ItemsUnlocked() const { return GetStringList(Schema::Player::ItemsUnlocked); }

  /// Copies of the document's lists: adding to them does not change the document.
  const std::vector<std::string>& UnlockedContent() const;
  void AddUnlockedContent(const std::string& id);
  const std::vector<std::string>& GameFeaturesUnlocked() const;
  void AddGameFeatureUnlocked(const std::string& id);

  /// One line for debugging, without the Facebook token.
  std::string ToString() const;

 private:
  using CachedList = std::optional<std::vector<std::string>>;

  template <class Model>
  std::shared_ptr<Model> Section(std::shared_ptr<Model>& cache, const char* key) const;
  std::vector<std::string>& List(CachedList& cache, const char* key) const;

  mutable std::shared_ptr<tollimo::Wallet> _Wallet;
  mutable std::shared_ptr<tollimo::GameData> _GameData;
  mutable std::shared_ptr<ItemsEquipped> _Equipped;
  mutable CachedList _UnlockedContent;
  mutable CachedList _GameFeaturesUnlocked;
  mutable std::shared_ptr<BaseCollection<ItemOwned>> _ItemsOwned;
};

}  // namespace tollimo
