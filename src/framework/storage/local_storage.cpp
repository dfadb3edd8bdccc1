/*
 * Supplies the parts of the save that do not depend on its file format: the one shared store,
 * batches, counters, lists, and the import and export. Changes end in Save, which writes the file
 * at once or, while a batch is open, only marks the write as due. The last batch to end then calls
 * Save again. The import runs inside such a batch, so all its entries reach the file in one write.
 */
#include "framework/storage/local_storage.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/resources/resources.h"
#include "engine/scene/frame_loop.h"
#include "framework/storage/rot_secured_local_storage.h"
#include "framework/util/util.h"

namespace tollimo {
namespace {

void Import(LocalStorage& storage, const std::string& key, const std::string& text) {
  // An empty text passes this test too; no integer prints as an empty text, so it ends up stored
  // as text.
  if (Util::Trim(text).find_first_not_of("+-0123456789") == text.npos) {
    // A long id or a name like "007" must stay what it is.
    const auto integer = Util::ParseInt(text);
    // "42" prints back as "42" and becomes an integer; "007" parses to 7, prints as "7", and so
    // stays a text.
    if (integer && std::to_string(*integer) == text) return storage.SetInt(key, *integer);
  } else if (const auto number = Util::ParseDouble(text);
             number && std::abs(*number) <= std::numeric_limits<float>::max()) {
    // The range test above keeps out infinity, NaN and numbers too large for a float, such as
    // 1e39; those stay texts.
    return storage.SetFloat(key, static_cast<float>(*number));
  }
  storage.SetString(key, text);
}

}  // namespace

LocalStorage::Batch::Batch(LocalStorage& storage) : _storage(storage) { ++_storage._openBatches; }

// The count drops first, so that Save finds no open batch and writes. An inner batch leaves the
// count above 0 and does nothing.
LocalStorage::Batch::~Batch() {
  if (--_storage._openBatches == 0 && _storage._saveDue) _storage.Save();
}

LocalStorage& LocalStorage::Instance() {
  static ROTSecuredLocalStorage storage;
  static bool initialized = false;
  // The flag is set before Initialize runs, so a nested call to Instance returns the store and
  // does not start it again.
  if (!std::exchange(initialized, true)) {
    storage.Initialize();
    engine::FrameLoop::OnPauseChanged().Add([](bool paused) {
      if (paused) storage.Sync();
    });
    engine::FrameLoop::OnQuitDone().Add([] { storage.Sync(); });
  }
  return storage;
}

std::optional<std::vector<std::string>> LocalStorage::GetStringArray(std::string_view key) const {
  const std::string text = GetStringOrDefault(key);
  if (text.empty()) return std::nullopt;
  return Util::Split(text, SEPARATOR);
}

// An empty list is stored as an empty text, which GetStringArray reads as none.
void LocalStorage::SetStringArray(std::string_view key, const std::vector<std::string>& values) {
  SetString(key, Util::Join(values, {&SEPARATOR, 1}));
}

// Adding 1.0 makes the sum a double, which the largest int cannot overflow.
void LocalStorage::Increment(std::string_view key) { SetInt(key, Util::RoundToInt(GetInt(key) + 1.0)); }
void LocalStorage::Decrement(std::string_view key) { SetInt(key, Util::RoundToInt(GetInt(key) - 1.0)); }

void LocalStorage::DeleteFiles() {
  std::error_code ignored;
  if (std::filesystem::remove(engine::Resources::DataFolder() / "someFileName", ignored)) {
    Util::Log("deleting opponents file ");
  }
}

void LocalStorage::NoteTrouble(Trouble trouble) {
  const auto same = [&](const Trouble& seen) { return seen.unreadable == trouble.unreadable; };
  if (std::any_of(_troubles.begin(), _troubles.end(), same)) return;
  // Recorded before it is raised, so a listener that reads Troubles finds it there.
  _troubles.push_back(std::move(trouble));
  OnTrouble(_troubles.back());
}

void LocalStorage::Save() {
  // Also clears the mark when no batch is open, so a finished batch leaves no write due.
  _saveDue = _openBatches > 0;
  if (!_saveDue) WriteDataToFile();
}

std::string LocalStorage::GetSerializedDataJSON(const JsonObject& dict) {
  const auto entries = Util::Select(dict, [](const JsonMember& entry) {
    const auto& [key, value] = entry;
    // Only numbers stay bare; a flag or a list goes out as quoted text.
    const bool bare = value.Is<int>() || value.Is<float>();
    return Json(key).Serialize() + ":" + (bare ? value : Json(value.ToString())).Serialize();
  });
  return "{ " + Util::Join(entries, ", ") + " }";
}

bool LocalStorage::DeserializeData(const JsonObject& jsonObj) {
  Util::Log(Util::Format("[LocalStorage] DeserializeData - {0}", jsonObj.Count()));
  const Batch batch(*this);
  for (const auto& [key, value] : jsonObj) {
    if (value.IsNull() || Util::Contains(LocalStorageKeys::MIGRATION_KEYS_TO_IGNORE, key)) continue;
    Import(*this, key, value.ToString());
  }
  // An imported hash does not cover the values that were here already.
  if (jsonObj.Has(LocalStorageKeys::HASH_KEY)) SaveWithHash();
  Util::Log("[LocalStorage] DeserializeData Complete");
  return true;
}

}  // namespace tollimo
