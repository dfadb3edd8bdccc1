#pragma once

#include <filesystem>
#include <memory>

#include "framework/storage/local_storage.h"

namespace tollimo {

/// The save as one JSON object in one file, which is replaced whole at every change.
class JSONLocalStorage : public LocalStorage {
 public:
  /// In the save folder of the moment.
  static std::filesystem::path FilePath();

  JSONLocalStorage();
  /// Waits for the last write.
  ~JSONLocalStorage() override;

  void WriteInTheBackground() override;

  void Initialize() override;
  void SetAside() override;

  /// The value in the kind that it was set with, or read as.
  Json Get(std::string_view key) const { return DATA[key]; }
  void Set(std::string_view key, Json value);

  bool HasKey(std::string_view key) const override { return DATA.Has(key); }
  int GetInt(std::string_view key) const override;
  float GetFloat(std::string_view key) const override;
  std::optional<std::string> GetString(std::string_view key) const override;
  void SetInt(std::string_view key, int value) override { Set(key, value); }
  void SetFloat(std::string_view key, float value) override { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) override { Set(key, value); }
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void Sync() override;
  JsonObject GetSerializedData() const override;

 protected:
  /// Stores a change of that key.
  virtual void SaveChange(std::string_view key);
  virtual std::string Serialize(const JsonObject& data) const;
  /// None for a text that is no save.
  virtual JsonObject Deserialize(const std::string& data) const;
  void WriteDataToFile() override;

 private:
  class Writer;

  void ReadDataFromFile();
  void LeaveTheFile(const std::string& reason);
  /// What the writer has finished since the last call, as a write on this thread would have told it.
  void ReportWrites();
  /// Until the writer has nothing left to write, and its outcome is told.
  void WaitForWrites();

  struct WrittenEntry {
    std::string key;
    Json value;
    /// "key":value, as in the file.
    std::string text;
    /// Neither a list nor a dictionary.
    bool plain = false;
  };

  JsonObject DATA;
  /// Each entry of DATA as Serialize last wrote it, in its place.
  mutable std::vector<WrittenEntry> _written;
  /// The text of the file when it was read, while it held a save.
  std::string _asRead;
  /// The file is there but could not be read: it must not be written over.
  bool _leaveTheFile = false;
  bool _lastWriteFailed = false;
  /// None while each write is made on the thread that changed the save.
  std::shared_ptr<Writer> _writer;
};

}  // namespace tollimo
