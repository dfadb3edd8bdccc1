#pragma once

#include "framework/storage/json_local_storage.h"

namespace tollimo {

/// The save that the game uses. Its text is scrambled, and the values that matter most to the economy are covered by
/// a salted hash, which reaches the file in the same write as the change that made it necessary.
class ROTSecuredLocalStorage final : public JSONLocalStorage {
 public:
  static std::string ROT47(std::string text);
  /// Scrambled, as Base64; and back.
  static std::string Encode(std::string value);
  static std::string Decode(std::string_view value);

  /// The text that is hashed.
  std::string GetSerializedDataForHash() const;
  void SaveWithHash() override;
  /// A save from before the hash existed, with no "version_key" or one below 2, is accepted once, and sealed.
  bool ValidateStorage() override;

 protected:
  void SaveChange(std::string_view key) override;
  std::string Serialize(const JsonObject& data) const override;
  JsonObject Deserialize(const std::string& data) const override;

 private:
  bool OlderThanTheHash() const;
  std::string TextAfterRestart(std::string_view key) const;
};

}  // namespace tollimo
