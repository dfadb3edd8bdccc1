#include "framework/storage/rot_secured_local_storage.h"

#include <cmath>

#include "engine/resources/log.h"
#include "framework/game_config.h"
#include "framework/util/collections.h"
#include "framework/util/text.h"

namespace tollimo {
namespace {

using namespace LocalStorageKeys;

constexpr int FIRST_HASHED_VERSION = 2;

}  // namespace

std::string ROTSecuredLocalStorage::ROT47(std::string text) { return Util::ROT47Str(std::move(text)); }
std::string ROTSecuredLocalStorage::Encode(std::string value) { return Util::Base64Encode(ROT47(std::move(value))); }
std::string ROTSecuredLocalStorage::Decode(std::string_view value) { return ROT47(Util::Base64Decode(value)); }

std::string ROTSecuredLocalStorage::Serialize(const JsonObject& data) const {
  return ROT47(JSONLocalStorage::Serialize(data));
}

JsonObject ROTSecuredLocalStorage::Deserialize(const std::string& data) const {
  return JSONLocalStorage::Deserialize(ROT47(data));
}

// A float comes back from the file as a double with more digits, and the next launch hashes those.
std::string ROTSecuredLocalStorage::TextAfterRestart(std::string_view key) const {
  const Json value = Get(key);
  return (value.Is<float>() ? Json::Parse(Json(value.Number()).Serialize()) : value).ToString();
}

std::string ROTSecuredLocalStorage::GetSerializedDataForHash() const {
  const auto texts = Util::Select(IMPORTANT_KEYS, [this](std::string_view key) { return TextAfterRestart(key); });
  return Util::Join(texts, {&SEPARATOR, 1}) + GameConfig::HashSalt() + TextAfterRestart(PLAYER_ID);
}

void ROTSecuredLocalStorage::SaveWithHash() { Set(HASH_KEY, Util::SHA1Encode(GetSerializedDataForHash())); }

void ROTSecuredLocalStorage::SaveChange(std::string_view key) {
  if (key == PLAYER_ID || Util::Contains(IMPORTANT_KEYS, key)) {
    SaveWithHash();
  } else {
    Save();
  }
}

// Older than the hash: a save that has no version, or an integer one below it. A version of any other kind was never
// written by the game, so the save was edited, and sealing it would accept whatever the edit did.
bool ROTSecuredLocalStorage::OlderThanTheHash() const {
  const Json version = Get(VERSION_KEY);
  if (version.IsNull()) return true;
  const auto number = version.Number();
  return number && *number == std::floor(*number) && *number < FIRST_HASHED_VERSION;
}

bool ROTSecuredLocalStorage::ValidateStorage() {
  if (OlderThanTheHash()) {
    const Batch batch(*this);
    SetInt(VERSION_KEY, FIRST_HASHED_VERSION);
    SaveWithHash();
  }
  if (GetString(HASH_KEY) == Util::SHA1Encode(GetSerializedDataForHash())) return true;
  engine::Log::Warning("*** [Secured Storage] ERROR - Hash Mismatch ***");
  return false;
}

}  // namespace tollimo
