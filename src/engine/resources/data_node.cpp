/*
 * Reads a JSON document into one shared tree and hands out nodes that point into it and remember
 * the path by which they were reached. Parse drives Reader, which builds the tree from the
 * library's parse events; lookups and lists then step down through Below. A key that is not there
 * gives a node without a value instead of an error, so it is the methods that read a value which
 * refuse it, through Fail, with a DataError naming the place.
 */
#include "engine/resources/data_node.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/resources/resources.h"

namespace engine {
namespace {

using Value = nlohmann::ordered_json;

// Lends a null value to a node that has none, so that type tests come out false and lookups and
// loops find nothing.
const Value& As(const std::shared_ptr<const void>& value) {
  static const Value absent;
  return value ? *static_cast<const Value*>(value.get()) : absent;
}

// The library's own reader looks each key up among those before it, so that a document of n keys took n squared
// steps. This one keeps an index of the keys of each object that is open, and reads as the library's does otherwise:
// the same errors, and a key given twice keeps its first place and its last value.
class Reader : public nlohmann::json_sax<Value> {
 public:
  explicit Reader(Value& root) : _root(root) {}

  bool null() override { return Put(nullptr); }
  bool boolean(bool flag) override { return Put(flag); }
  bool number_integer(number_integer_t number) override { return Put(number); }
  bool number_unsigned(number_unsigned_t number) override { return Put(number); }
  bool number_float(number_float_t number, const string_t&) override { return Put(number); }
  bool string(string_t& text) override { return Put(std::move(text)); }
  bool binary(binary_t& bytes) override { return Put(Value::binary(std::move(bytes))); }
  bool start_object(std::size_t) override { return Open(Value::object()); }
  bool start_array(std::size_t) override { return Open(Value::array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& key) override {
    OpenValue& object = _open.back();
    // Seen as the plain vector beneath the ordered map, the members can be appended to without the
    // map's own search for the key. In {"a":1,"b":2,"a":3} the second "a" finds index 0, so 3
    // replaces 1 and "a" stays before "b".
    auto& members = static_cast<Value::object_t::Container&>(*object.value->get_ptr<Value::object_t*>());
    const auto [found, added] = object.keys.try_emplace(key, members.size());
    if (added) members.emplace_back(std::move(key), nullptr);
    _key = found->second;
    return true;
  }

  // Parse ignores what sax_parse returns, so a failure reaches its catch only by being thrown.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override { throw error; }

 private:
  struct OpenValue {
    // Points into the parent's vector, which must not grow meanwhile: only the innermost open
    // container is added to, so the pointer holds until Close.
    Value* value;
    std::unordered_map<std::string, std::size_t> keys;
  };

  Value& Place() {
    if (_open.empty()) return _root;
    Value& container = *_open.back().value;
    if (container.is_array()) return container.get_ref<Value::array_t&>().emplace_back();
    return static_cast<Value::object_t::Container&>(container.get_ref<Value::object_t&>())[_key].second;
  }

  bool Put(Value value) {
    Place() = std::move(value);
    return true;
  }

  bool Open(Value empty) {
    Value& place = Place();
    place = std::move(empty);
    _open.push_back({&place, {}});
    return true;
  }

  bool Close() {
    _open.pop_back();
    return true;
  }

  Value& _root;
  std::vector<OpenValue> _open;
  // The index of the member whose value comes next. One serves all depths: a nested object takes
  // its place before its own keys overwrite this, and its parent reads another key before needing
  // it again.
  std::size_t _key = 0;
};

}  // namespace

DataNode DataNode::Load(std::string_view asset) {
  const auto text = ReadFile(Resources::AssetPath(asset));
  if (!text) throw DataError(std::string(asset) + ": there is no such file");
  return Parse(*text, std::string(asset));
}

DataNode DataNode::Parse(std::string_view text, std::string file_name) {
  try {
    auto value = std::make_shared<Value>();
    Reader reader(*value);
    // The last two arguments refuse text after the document's end and let comments through.
    Value::sax_parse(text, &reader, nlohmann::json::input_format_t::json, true, true);
    return {std::move(value), file_name + ":"};
  } catch (const Value::exception& error) {
    const std::string_view what = error.what();
    // Drops the library's bracketed error name; without a bracket, npos + 1 wraps to 0 and the
    // whole message stays.
    throw DataError(file_name + ":" + std::string(what.substr(what.find(']') + 1)));
  }
}

// The child shares ownership of the whole document, so it may outlive the node it came from. Paths
// grow from "file:" to "file: rooms", "file: rooms[0]" and "file: rooms[0].name".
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

// Looks at direct members only, and passes a node without a value.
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
  // A number written as 3.0 is a float to the library and is refused. The range is checked as a
  // double, before the narrowing to int.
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
  // With nine characters the last two digits are the alpha: "#FFD23F80" gives FFD23F and 128 /
  // 255, about 0.5.
  return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, (bits & 255) / 255.f);
}

void DataNode::Fail(std::string_view why) const {
  throw DataError(_where + (_where.ends_with(':') ? " " : ": ") + std::string(why));
}

}  // namespace engine
