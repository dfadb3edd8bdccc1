#pragma once

#include "engine/scene/event.h"
#include "framework/models/json.h"
#include "framework/storage/local_storage_keys.h"

namespace tollimo {

/// The player's save: integers, floats and texts under keys. Every change is written through to the file at once, so
/// nothing is lost when the game is killed. Flags are stored as 1 and 0, lists as one text joined with commas.
class LocalStorage {
 public:
  static constexpr int DEFAULT_INT = 0;
  static constexpr float DEFAULT_FLOAT = 0;
  static constexpr char DEFAULT_STRING[] = "";
  static constexpr char TYPE_INT[] = "int";
  static constexpr char TYPE_FLOAT[] = "float";
  static constexpr char TYPE_STRING[] = "string";
  static constexpr char SEPARATOR = ',';

  /// While one lives, changes stay in memory; they reach the file together when the outermost one ends. Put one
  /// around anything that must be stored whole or not at all, such as a payment and what it buys.
  class Batch {
   public:
    explicit Batch(LocalStorage& storage = Instance());
    Batch(const Batch&) = delete;
    ~Batch();

   private:
    LocalStorage& _storage;
  };

  /// The one store, read from its file on first use.
  static LocalStorage& Instance();

  LocalStorage() = default;
  LocalStorage(const LocalStorage&) = delete;
  virtual ~LocalStorage() = default;

  /// What keeps the child's progress from reaching the file, for the parents to hear of.
  struct Trouble {
    /// The save is there but cannot be read now: it is left as it is, and this run writes nothing over it. Else a
    /// write failed.
    bool unreadable = false;
    /// In the system's words, such as "No space left on device".
    std::string reason;
  };

  /// Reads the file. In a test, calling it again is a restart.
  virtual void Initialize() = 0;
  /// Keeps the save as it was read, in a file of its own beside it, before a new profile takes its place. Nothing when
  /// there was no save, or it could not be read. When it cannot be kept, this run writes nothing over the save, as
  /// after a failed write.
  virtual void SetAside() = 0;
  /// The first of each kind since the file was read.
  const std::vector<Trouble>& Troubles() const { return _troubles; }
  /// Raised at the first trouble of each kind.
  engine::Event<const Trouble&> OnTrouble;

  virtual bool HasKey(std::string_view key) const = 0;
  /// A missing key, or a value that is no such number, reads 0. A fraction is rounded, halves to even.
  virtual int GetInt(std::string_view key) const = 0;
  virtual float GetFloat(std::string_view key) const = 0;
  virtual std::optional<std::string> GetString(std::string_view key) const = 0;
  /// None for a missing key and for an empty text.
  std::optional<std::vector<std::string>> GetStringArray(std::string_view key) const;
  bool GetBool(std::string_view key) const { return GetInt(key) == 1; }
  int GetIntOrDefault(std::string_view key) const { return GetInt(key); }
  float GetFloatOrDefault(std::string_view key) const { return GetFloat(key); }
  bool GetBoolOrDefault(std::string_view key) const { return GetBool(key); }
  std::string GetStringOrDefault(std::string_view key) const { return GetString(key).value_or(DEFAULT_STRING); }

  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  void SetStringArray(std::string_view key, const std::vector<std::string>& values);
  void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
  void Increment(std::string_view key);
  void Decrement(std::string_view key);
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  /// Deletes the files that belong to the player besides the save.
  void DeleteFiles();

  /// From now on, the file is written on a thread of its own, so that a frame never waits for the disk: each change
  /// hands over the text of the whole save, and only the newest that is waiting is written. A kill still leaves the
  /// old save or the new one, whole; Sync waits for the last write, and a failed one is told at the next frame.
  virtual void WriteInTheBackground() {}
  /// Writes the file, or has the running batch do so.
  void Save();
  virtual void SaveWithHash() { Save(); }
  /// Makes up for a write that failed, at pause and quit, when there may be no later one, and waits for the writes
  /// that are under way.
  virtual void Sync() = 0;
  /// Whether the save is as the game left it.
  virtual bool ValidateStorage() { return true; }

  /// The exports: every entry except the secrets.
  virtual JsonObject GetSerializedData() const = 0;
  JsonObject GetSerializedDataForHash() const { return GetSerializedData(); }
  static std::string GetSerializedDataJSON(const JsonObject& dict);
  std::string GetSerializedDataJSON() const { return GetSerializedDataJSON(GetSerializedData()); }
  std::string GetSerializeDataForHashJSON() const { return GetSerializedDataJSON(GetSerializedDataForHash()); }
  /// The import. Texts that are numbers are stored as numbers; nulls and the keys of this device are skipped.
  bool DeserializeData(const JsonObject& jsonObj);

 protected:
  /// Reports its own failure and never throws.
  virtual void WriteDataToFile() = 0;
  /// Records and raises it unless there has been one of its kind.
  void NoteTrouble(Trouble trouble);
  void ForgetTroubles() { _troubles.clear(); }

 private:
  std::vector<Trouble> _troubles;
  int _openBatches = 0;
  bool _saveDue = false;
};

}  // namespace tollimo
