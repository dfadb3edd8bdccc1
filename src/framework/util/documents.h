#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "framework/models/json_reader.h"

/// JSON documents: reading them from texts, files and resources, writing them, and their canonical hash.
namespace tollimo::Util {

using TextCoder = std::function<std::string(const std::string&)>;
/// The default encoder and decoder of JSON files. It starts as the identity.
extern TextCoder JSON_ENCODER_DECODER;

/// A copy in which every object has its keys in ascending order, ignoring case.
Json NormalizeJSONValue(const Json& value);
/// The hash that the backend compares; none for null. The key takes no part in it.
std::optional<std::string> SortAndGenerateHash(const Json& value, std::string_view key = {});

/// Throws JsonError unless the text begins with a JSON object.
JsonObject DeSerializeJSON(std::string_view jsonStr);
/// False when there is nothing to write or the write fails; the old file then stays whole.
bool SerializeJsonDocToFile(const std::filesystem::path& filePath, const JsonObject& jsonDoc,
                            const TextCoder& encodeMethod = JSON_ENCODER_DECODER);
/// None for a missing or empty file. Throws when it cannot be read or holds no JSON object.
JsonObject DeSerializeJsonDocFromFile(const std::filesystem::path& filePath,
                                      const TextCoder& decodeMethod = JSON_ENCODER_DECODER);

/// The built-in text of that name, such as "jsons/tips".
std::optional<std::string> ReadTextFromResource(const std::string& resourceName);
/// None when the resource is missing or holds no JSON object.
JsonObject DeSerializeJsonDocFromResource(const std::string& resourceName);
/// The synced copy in the data folder when it is sound, else the built-in one. With a root key, a copy is sound only
/// if it holds an array there.
JsonObject DeSerializeJsonDocFromCacheOrResource(const std::string& resourceName, std::string_view rootKey = {});

/// The same document, read a slice at a time: a synced copy may be megabytes long, and must hold up no frame.
class DocumentReading {
 public:
  DocumentReading(std::string resourceName, std::string rootKey);
  /// Reads on until the time is up, and says whether the document is read.
  bool ReadUntil(JsonReader::Until until);
  /// The document, once it is read.
  JsonObject Take();

 private:
  void PassOver(const std::exception& error);

  std::string _resourceName, _rootKey;
  std::optional<JsonReader> _synced;
};

std::filesystem::path FileUpdateLocation();

/// "key:value" pairs joined by commas.
std::string ConvertToString(const JsonObject& dictionary);
bool IsNumber(const Json& value);

/// Any map as a dictionary under the text forms of its keys. Of keys with one text form, the last is kept.
template <class Map>
JsonObject ConvertToGenericDictionary(const Map& map) {
  JsonObject result = JsonObject::New();
  for (const auto& [key, value] : map) result.Set(Json(key).ToString(), value);
  return result;
}

}  // namespace tollimo::Util
