#include "framework/storage/json_local_storage.h"

#include <cmath>
#include <limits>

#include "engine/resources/log.h"
#include "framework/storage/path_holder.h"
#include "framework/util/files.h"
#include "framework/util/text.h"

namespace tollimo {
namespace {

constexpr char FILE_NAME[] = "08b0666c-2dd4-4d47-84d6-4d61af34e9e9";

// The new profile's first write would destroy what a parent might still recover.
void MoveAside(const std::filesystem::path& file) {
  std::error_code ignored;
  std::string aside = file.string() + ".unread";
  for (int n = 2; std::filesystem::exists(aside, ignored); ++n) aside = file.string() + ".unread" + std::to_string(n);
  std::filesystem::rename(file, aside, ignored);
}

}  // namespace

std::filesystem::path JSONLocalStorage::FilePath() { return PathHolder::SavePath() / FILE_NAME; }

void JSONLocalStorage::Initialize() {
  DATA = {};
  _lastWriteFailed = false;
  ReadDataFromFile();
  if (!DATA) DATA = JsonObject::New();
}

void JSONLocalStorage::ReadDataFromFile() {
  try {
    const std::string text = Util::ReadTextFile(FilePath()).value_or("");
    if (text.empty()) return;
    DATA = Deserialize(text);
  } catch (const std::exception& error) {
    engine::Log::Warning(std::string("[JSONLocalStorage] Error in ReadDataFromFile - ") + error.what());
  }
  if (!DATA) MoveAside(FilePath());
}

void JSONLocalStorage::WriteDataToFile() {
  if (!DATA) return;
  try {
    Util::WriteFileAtomically(FilePath(), Serialize(DATA));
    _lastWriteFailed = false;
  } catch (const std::exception& error) {
    _lastWriteFailed = true;
    engine::Log::Warning(std::string("[JSONLocalStorage] Error in WriteDataToFile - ") + error.what());
  }
}

void JSONLocalStorage::Sync() {
  // There may be no later write to make up for a failed one.
  if (_lastWriteFailed) Save();
  Util::SyncFile(FilePath());
}

std::string JSONLocalStorage::Serialize(const JsonObject& data) const {
  // Floats are widened: their own seven digits would not read back as the same float.
  JsonObject widened = data.ShallowCopy();
  for (const auto& [key, value] : data) {
    if (value.Is<float>()) widened.Set(key, value.Number());
  }
  return Json(widened).Serialize();
}

JsonObject JSONLocalStorage::Deserialize(const std::string& data) const { return Json::TryParse(data).AsObject(); }

void JSONLocalStorage::SaveChange(std::string_view) { Save(); }

void JSONLocalStorage::Set(std::string_view key, Json value) {
  if (!DATA) return;
  DATA.Set(key, std::move(value));
  SaveChange(key);
}

int JSONLocalStorage::GetInt(std::string_view key) const {
  const Json value = Get(key);
  if (value.Is<bool>()) return value.AsBool();
  const auto number = value.Number();
  if (!number) return value.AsInt(DEFAULT_INT);
  const int rounded = Util::RoundToInt(*number);
  return rounded == std::nearbyint(*number) ? rounded : DEFAULT_INT;
}

float JSONLocalStorage::GetFloat(std::string_view key) const {
  const Json value = Get(key);
  const auto number = value.Number();
  if (!number) return value.AsFloat(DEFAULT_FLOAT);
  return std::abs(*number) <= std::numeric_limits<float>::max() ? static_cast<float>(*number) : DEFAULT_FLOAT;
}

std::optional<std::string> JSONLocalStorage::GetString(std::string_view key) const {
  const Json value = Get(key);
  return value.IsNull() ? std::nullopt : std::optional(value.ToString());
}

void JSONLocalStorage::DeleteKey(std::string_view key) {
  if (DATA.Remove(key)) SaveChange(key);
}

void JSONLocalStorage::DeleteAll() {
  DATA.Clear();
  Save();
  DeleteFiles();
}

JsonObject JSONLocalStorage::GetSerializedData() const {
  JsonObject entries = DATA.ShallowCopy();
  entries.Remove(LocalStorageKeys::FACEBOOK_ACCESS_TOKEN);
  return entries;
}

}  // namespace tollimo
