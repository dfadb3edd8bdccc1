#include "engine/resources/data_node.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"

namespace engine {
namespace {

using Value = nlohmann::ordered_json;

const Value& As(const std::shared_ptr<const void>& value) {
  static const Value absent;
  return value ? *static_cast<const Value*>(value.get()) : absent;
}

}  // namespace

DataNode DataNode::Load(std::string_view asset) {
  const auto text = ReadFile(Resources::AssetPath(asset));
  if (!text) throw DataError(std::string(asset) + ": there is no such file");
  return Parse(*text, std::string(asset));
}

DataNode DataNode::Parse(std::string_view text, std::string file_name) {
  try {
    return {std::make_shared<const Value>(Value::parse(text, nullptr, true, true)), file_name + ":"};
  } catch (const Value::exception& error) {
    const std::string_view what = error.what();
    throw DataError(file_name + ":" + std::string(what.substr(what.find(']') + 1)));
  }
}

DataNode DataNode::Below(const void* value, std::string_view step) const {
  const char* separator = _where.ends_with(':') ? " " : step.starts_with('[') ? "" : ".";
  return {value ? std::shared_ptr<const void>(_value, value) : nullptr, _where + separator + std::string(step)};
}

bool DataNode::IsNumber() const { return As(_value).is_number(); }
bool DataNode::IsText() const { return As(_value).is_string(); }
bool DataNode::IsFlag() const { return As(_value).is_boolean(); }
bool DataNode::IsArray() const { return As(_value).is_array(); }
bool DataNode::IsObject() const { return As(_value).is_object(); }

DataNode DataNode::operator[](std::string_view key) const {
  if (*this && !IsObject()) Fail("expected an object");
  const auto found = As(_value).find(std::string(key));
  return Below(found == As(_value).end() ? nullptr : &*found, key);
}

std::vector<DataNode> DataNode::Items() const {
  if (*this && !IsArray()) Fail("expected a list");
  std::vector<DataNode> items;
  for (const Value& item : As(_value)) items.push_back(Below(&item, "[" + std::to_string(items.size()) + "]"));
  return items;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Members() const {
  if (*this && !IsObject()) Fail("expected an object");
  std::vector<std::pair<std::string, DataNode>> members;
  for (const auto& member : As(_value).items())
    members.emplace_back(member.key(), Below(&member.value(), member.key()));
  return members;
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : Members()) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) value.Fail("unknown key");
  }
}

float DataNode::Number() const {
  if (!IsNumber()) Fail("expected a number");
  return As(_value).get<float>();
}

int DataNode::Integer() const {
  if (!As(_value).is_number_integer() || std::abs(As(_value).get<double>()) > std::numeric_limits<int>::max()) {
    Fail("expected a whole number");
  }
  return As(_value).get<int>();
}

bool DataNode::Flag() const {
  if (!IsFlag()) Fail("expected true or false");
  return As(_value).get<bool>();
}

std::string DataNode::Text() const {
  if (!IsText()) Fail("expected a text");
  return As(_value).get<std::string>();
}

Vec2 DataNode::Pair() const {
  if (IsNumber()) return Vec2(Number());
  if (!IsArray() || As(_value).size() != 2) Fail("expected a number or a pair of numbers");
  const auto items = Items();
  return {items[0].Number(), items[1].Number()};
}

Color DataNode::Colour() const {
  const std::string text = Text();
  const char* end = text.data() + text.size();
  std::uint32_t bits = 0;
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' || std::from_chars(&text[1], end, bits, 16).ptr != end) {
    Fail("expected a colour such as \"#FFD23F\"");
  }
  return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, (bits & 255) / 255.f);
}

void DataNode::Fail(std::string_view why) const {
  throw DataError(_where + (_where.ends_with(':') ? " " : ": ") + std::string(why));
}

}  // namespace engine
