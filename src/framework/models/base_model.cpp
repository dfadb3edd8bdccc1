/*
 * Reads and writes one shared JSON record by key, leaving conversion and the defaults for missing
 * keys to the JSON classes that the getters call.
 */
#include "framework/models/base_model.h"

#include "framework/models/schema.h"

namespace tollimo {

std::optional<std::string> BaseModel::Id() const { return GetString(BaseSchema::Id); }

void BaseModel::Set(std::string_view key, Json value) {
  // Without the check, the record's own setter would start a new dictionary that only this model
  // refers to.
  if (_Record) _Record.Set(key, std::move(value));
}

int BaseModel::GetInt(std::string_view key) const { return _Record[key].AsInt(); }

std::uint32_t BaseModel::GetUInt(std::string_view key) const {
  const std::int64_t number = GetLong(key);
  // Both -1 and 4294967296 give 0 here, where a bare cast would wrap -1 to 4294967295.
  return std::in_range<std::uint32_t>(number) ? static_cast<std::uint32_t>(number) : 0;
}

std::int64_t BaseModel::GetLong(std::string_view key) const { return _Record[key].AsLong(); }
float BaseModel::GetFloat(std::string_view key) const { return _Record[key].AsFloat(); }
double BaseModel::GetDouble(std::string_view key) const { return _Record[key].AsDouble(); }
bool BaseModel::GetBool(std::string_view key) const { return _Record[key].AsBool(); }
std::optional<std::string> BaseModel::GetString(std::string_view key) const { return _Record[key].AsString(); }
std::string BaseModel::GetAsString(std::string_view key) const { return _Record[key].ToString(); }

std::vector<std::string> BaseModel::GetStringList(std::string_view key) const {
  std::vector<std::string> texts;
  for (const Json& element : Get<JsonArray>(key)) {
    // Elements of other kinds are skipped, so a text's index here may differ from its index in the
    // array.
    if (const auto* text = element.GetIf<std::string>()) texts.push_back(*text);
  }
  return texts;
}

}  // namespace tollimo
