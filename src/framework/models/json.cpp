/*
 * Implements the shared dictionary, the shared list and the value that can hold either. Copies of
 * a reference point at one allocation, so a change made through one copy shows in the others,
 * while a reference to none reads as empty and gets storage only on its first write. Dictionary
 * lookups go through one search, which picks a scan or the tree by size, so adding, erasing and
 * clearing must keep the list and the tree in step. A value turns a reference to none into null,
 * and its number readers mostly work on the text form.
 */
#include "framework/models/json.h"

#include <algorithm>
#include <map>

#include "framework/util/text.h"

namespace tollimo {

/// The entries in their order, and, once there are more than a few, where each key is: a document from outside may
/// hold a hundred thousand keys, and a search through them for each would take minutes. A tree, not a hash table,
/// so that no choice of keys can make it slow.
struct JsonObject::Members {
  static constexpr std::size_t kSearched = 8;

  std::vector<JsonMember> list;
  /// Complete while the list is longer than kSearched, and empty otherwise.
  std::map<std::string, std::size_t, std::less<>> places;

  // The pointer holds only until the next Add or Erase, which may move the entries.
  JsonMember* Find(std::string_view key) {
    if (list.size() <= kSearched) {
      const auto found =
          std::find_if(list.begin(), list.end(), [key](const JsonMember& member) { return member.first == key; });
      return found == list.end() ? nullptr : &*found;
    }
    const auto found = places.find(key);
    return found == places.end() ? nullptr : &list[found->second];
  }

  // The key must not be present yet, as nothing here checks for it. The ninth entry puts all nine
  // into the tree; later ones add only themselves.
  void Add(std::string key, Json value) {
    list.emplace_back(std::move(key), std::move(value));
    if (list.size() == kSearched + 1) {
      for (std::size_t place = 0; place < list.size(); ++place) places.emplace(list[place].first, place);
    } else if (list.size() > kSearched) {
      places.emplace(list.back().first, list.size() - 1);
    }
  }

  // The member must point into the list, since its place comes from pointer arithmetic.
  void Erase(const JsonMember* member) {
    const std::size_t place = member - list.data();
    // The size is still the one before removal: nine entries become eight, which are scanned
    // without the tree.
    if (list.size() <= kSearched + 1) {
      places.clear();
    } else {
      // This reads the member's key, so it must run before the list closes the gap.
      places.erase(places.find(member->first));
      // Entries behind the gap move down by one: after removing place 3, place 4 becomes 3 and
      // place 2 stays.
      for (auto& [key, later] : places) later -= later > place;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(place));
  }
};

JsonObject::JsonObject(std::initializer_list<JsonMember> members) : JsonObject(New()) {
  // A repeated key keeps its first position and takes its last value.
  for (const auto& [key, value] : members) Set(key, value);
}

JsonObject JsonObject::New() {
  JsonObject object;
  object._members = std::make_shared<Members>();
  return object;
}

JsonMember* JsonObject::Find(std::string_view key) const { return _members ? _members->Find(key) : nullptr; }

bool JsonObject::Has(std::string_view key) const { return Find(key) != nullptr; }

Json JsonObject::operator[](std::string_view key) const {
  const JsonMember* member = Find(key);
  return member ? member->second : Json();
}

void JsonObject::Set(std::string_view key, Json value) {
  // Only this reference gets the new dictionary; other copies of the same none stay none.
  if (!_members) *this = New();
  if (JsonMember* member = Find(key)) {
    member->second = std::move(value);
  } else {
    _members->Add(std::string(key), std::move(value));
  }
}

bool JsonObject::Remove(std::string_view key) {
  const JsonMember* member = Find(key);
  if (!member) return false;
  _members->Erase(member);
  return true;
}

void JsonObject::Clear() {
  if (!_members) return;
  _members->list.clear();
  // Old places left here would point past the emptied list once it grew beyond eight entries
  // again.
  _members->places.clear();
}

JsonObject JsonObject::ShallowCopy() const {
  JsonObject copy = New();
  copy._members->list.reserve(Count());
  // Keys are already unique here, so the search that Set makes is not needed. Copying none gives
  // an empty dictionary.
  for (const auto& [key, value] : *this) copy._members->Add(key, value);
  return copy;
}

int JsonObject::Count() const { return _members ? static_cast<int>(_members->list.size()) : 0; }
const JsonMember* JsonObject::begin() const { return _members ? _members->list.data() : nullptr; }
const JsonMember* JsonObject::end() const { return begin() + Count(); }

JsonArray JsonArray::Of(std::vector<Json> values) {
  JsonArray array;
  array._values = std::make_shared<std::vector<Json>>(std::move(values));
  return array;
}

JsonArray JsonArray::New() { return Of({}); }

Json JsonArray::operator[](int index) const { return index >= 0 && index < Count() ? (*_values)[index] : Json(); }

void JsonArray::Add(Json value) { Insert(Count(), std::move(value)); }

void JsonArray::Insert(int index, Json value) {
  // The index may equal the count, which appends. For none, only 0 passes.
  if (index < 0 || index > Count()) throw std::out_of_range("No such place in the array");
  if (!_values) *this = New();
  _values->insert(_values->begin() + index, std::move(value));
}

void JsonArray::RemoveAt(int index) {
  // A reference to none has count 0, so it throws here before its null pointer is used.
  if (index < 0 || index >= Count()) throw std::out_of_range("No such place in the array");
  _values->erase(_values->begin() + index);
}

bool JsonArray::Remove(const JsonObject& record) {
  const Json* found = std::find(begin(), end(), Json(record));
  // A reference to none becomes a null value, which could match a null element, so it is turned
  // away before anything is removed.
  if (!record || found == end()) return false;
  RemoveAt(static_cast<int>(found - begin()));
  return true;
}

void JsonArray::Clear() {
  if (_values) _values->clear();
}

int JsonArray::Count() const { return _values ? static_cast<int>(_values->size()) : 0; }
const Json* JsonArray::begin() const { return _values ? _values->data() : nullptr; }
const Json* JsonArray::end() const { return begin() + Count(); }

Json::Json(const char* text) {
  if (text) _value = std::string(text);
}
Json::Json(std::string_view text) : _value(std::string(text)) {}
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(JsonObject object) {
  // None stays null, so a value of the object kind has a dictionary behind it.
  if (object) _value = std::move(object);
}
Json::Json(JsonArray array) {
  if (array) _value = std::move(array);
}
Json::Json(HostObject host) {
  if (host.object) _value = std::move(host);
}

int Json::AsInt(int fallback) const { return Util::ParseInt(ToString()).value_or(fallback); }
std::int64_t Json::AsLong(std::int64_t fallback) const { return Util::ParseLong(ToString()).value_or(fallback); }

// A float skips its text form, whose seven digits would not always give the same float back.
float Json::AsFloat(float fallback) const {
  return Is<float>() ? *GetIf<float>() : Util::ParseFloat(ToString()).value_or(fallback);
}

double Json::AsDouble(double fallback) const { return Util::ParseDouble(ToString()).value_or(fallback); }
bool Json::AsBool() const { return Is<bool>() && *GetIf<bool>(); }

std::optional<std::string> Json::AsString() const {
  return Is<std::string>() ? std::optional(*GetIf<std::string>()) : std::nullopt;
}

JsonObject Json::AsObject() const { return Is<JsonObject>() ? *GetIf<JsonObject>() : JsonObject(); }
JsonArray Json::AsArray() const { return Is<JsonArray>() ? *GetIf<JsonArray>() : JsonArray(); }

std::optional<double> Json::Number() const {
  if (const auto* number = GetIf<int>()) return *number;
  if (const auto* number = GetIf<std::int64_t>()) return static_cast<double>(*number);
  if (const auto* number = GetIf<float>()) return *number;
  if (const auto* number = GetIf<double>()) return *number;
  return std::nullopt;
}

bool Json::operator==(const Json& other) const {
  // Across kinds, an int 5 equals a double 5.0, while a number never equals a null, a bool or the
  // text "5". Values of one kind skip this, so two large 64-bit integers are not rounded to
  // doubles first.
  if (_value.index() != other._value.index()) return IsNumber() && Number() == other.Number();
  return _value == other._value;
}

}  // namespace tollimo
