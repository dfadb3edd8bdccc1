/*
 * Holds all the numbers in one JSON object, read at the first use and written out whole at each
 * change.
 */
#include "framework/storage/preferences.h"

#include "engine/resources/resources.h"
#include "framework/models/json.h"
#include "framework/util/files.h"

namespace tollimo::Preferences {
namespace {

std::filesystem::path FilePath() { return engine::Resources::DataFolder() / "preferences.json"; }

JsonObject& Values() {
  static JsonObject values = [] {
    const JsonObject stored = Json::TryParse(Util::ReadTextFile(FilePath()).value_or("{}")).AsObject();
    // A file that is missing, or holds no JSON object, gives an empty set.
    return stored ? stored : JsonObject::New();
  }();
  return values;
}

}  // namespace

int GetInt(const std::string& key) { return Values()[key].AsInt(); }

void SetInt(const std::string& key, int value) {
  // Changed in memory first, so GetInt sees it even if the write throws.
  Values().Set(key, value);
  Util::WriteFileAtomically(FilePath(), Json(Values()).Serialize());
}

}  // namespace tollimo::Preferences
