#include "framework/util/documents.h"

#include "engine/resources/log.h"
#include "engine/resources/resources.h"
#include "framework/util/files.h"
#include "framework/util/util.h"

namespace tollimo::Util {
namespace {

Json Normalize(const Json& value, int depth) {
  if (depth > Json::MAX_DEPTH) throw JsonError("The value is nested too deeply, or holds itself");
  if (const JsonArray array = value.AsArray()) {
    return Select(array, [depth](const Json& element) { return Normalize(element, depth + 1); });
  }
  const JsonObject object = value.AsObject();
  if (!object) return value;

  std::vector<JsonMember> members(object.begin(), object.end());
  Sort(members, GetComparisonAscending([](const JsonMember& member) { return ToLower(member.first); }));
  JsonObject sorted = JsonObject::New();
  for (const auto& [key, member] : members) sorted.Set(key, Normalize(member, depth + 1));
  return sorted;
}

}  // namespace

TextCoder JSON_ENCODER_DECODER = [](const std::string& text) { return text; };

Json NormalizeJSONValue(const Json& value) { return Normalize(value, 0); }

std::optional<std::string> SortAndGenerateHash(const Json& value, std::string_view) {
  if (value.IsNull()) return std::nullopt;
  return SHA1Encode(NormalizeJSONValue(value).Serialize());
}

JsonObject DeSerializeJSON(std::string_view jsonStr) {
  JsonObject document = Json::Parse(jsonStr).AsObject();
  if (!document) throw JsonError("The JSON value is not an object");
  return document;
}

bool SerializeJsonDocToFile(const std::filesystem::path& filePath, const JsonObject& jsonDoc,
                            const TextCoder& encodeMethod) {
  if (!jsonDoc) return false;
  try {
    std::string text = Json(jsonDoc).Serialize();
    if (encodeMethod) text = encodeMethod(text);
    if (text.empty()) return false;
    WriteFileAtomically(filePath, text);
    return true;
  } catch (const std::exception& error) {
    Log(std::string("[Util] Error in persisting file: ") + error.what());
    return false;
  }
}

JsonObject DeSerializeJsonDocFromFile(const std::filesystem::path& filePath, const TextCoder& decodeMethod) {
  std::string text = ReadTextFile(filePath).value_or("");
  if (decodeMethod && !text.empty()) text = decodeMethod(text);
  return text.empty() ? JsonObject() : DeSerializeJSON(text);
}

std::optional<std::string> ReadTextFromResource(const std::string& resourceName) {
  return engine::Resources::Text(resourceName);
}

JsonObject DeSerializeJsonDocFromResource(const std::string& resourceName) {
  return Json::TryParse(ReadTextFromResource(resourceName).value_or("")).AsObject();
}

JsonObject DeSerializeJsonDocFromCacheOrResource(const std::string& resourceName, std::string_view rootKey) {
  DocumentReading reading(resourceName, std::string(rootKey));
  reading.ReadUntil(JsonReader::Until::max());
  return reading.Take();
}

DocumentReading::DocumentReading(std::string resourceName, std::string rootKey)
    : _resourceName(std::move(resourceName)), _rootKey(std::move(rootKey)) {
  try {
    std::string text = ReadTextFile(engine::Resources::DataFolder() / _resourceName).value_or("");
    if (!text.empty()) _synced.emplace(std::move(text));
  } catch (const std::runtime_error& error) {
    PassOver(error);
  }
}

bool DocumentReading::ReadUntil(JsonReader::Until until) {
  try {
    return !_synced || _synced->ReadUntil(until);
  } catch (const JsonError& error) {
    PassOver(error);
    return true;
  }
}

JsonObject DocumentReading::Take() {
  if (_synced) {
    const Json synced = _synced->Value();
    _synced.reset();
    if (!synced.Is<JsonObject>()) {
      PassOver(JsonError("The JSON value is not an object"));
    } else if (_rootKey.empty() || synced[_rootKey].Is<JsonArray>()) {
      return synced.AsObject();
    }
  }
  return DeSerializeJsonDocFromResource(_resourceName);
}

void DocumentReading::PassOver(const std::exception& error) {
  engine::Log::Warning(Format("[Util] Passing over the synced {0}: {1}", _resourceName, error.what()));
  _synced.reset();
}

std::filesystem::path FileUpdateLocation() { return engine::Resources::DataFolder() / "file_updates"; }

std::string ConvertToString(const JsonObject& dictionary) {
  std::string text;
  for (const auto& [key, value] : dictionary) text += key + ":" + value.ToString() + ",";
  return text.erase(text.find_last_not_of(',') + 1);
}

bool IsNumber(const Json& value) { return value.IsNumber(); }

}  // namespace tollimo::Util
