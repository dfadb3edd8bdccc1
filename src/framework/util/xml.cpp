#include "framework/util/xml.h"

#include "engine/resources/resources.h"
#include "framework/util/documents.h"
#include "framework/util/files.h"
#include "framework/util/util.h"

namespace tollimo::Util {
namespace {

constexpr std::string_view DECLARATION = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
constexpr std::pair<char, std::string_view> ENTITIES[] = {
    {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\r', "&#13;"}};

std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const auto entity = FirstOrDefault(ENTITIES, [c](const auto& row) { return row.first == c; });
    escaped += entity.first ? entity.second : std::string_view(&c, 1);
  }
  return escaped;
}

std::string Write(const Json& value, const std::string* key, int depth) {
  if (depth > Json::MAX_DEPTH) throw std::runtime_error("The record is nested too deeply, or holds itself");
  std::string_view kind = "value";
  std::string content;
  if (value.Is<JsonObject>()) {
    kind = "object";
    for (const auto& [name, member] : value.AsObject()) content += Write(member, &name, depth + 1);
  } else if (value.Is<JsonArray>()) {
    kind = "array";
    for (const Json& element : value.AsArray()) content += Write(element, nullptr, depth + 1);
  } else if (value.Is<std::string>()) {
    kind = "string";
    content = Escape(value.ToString());
  } else {
    content = value.Serialize();
  }
  return Format("<{0}{1}>{2}</{0}>", kind, key ? " key=\"" + Escape(*key) + "\"" : "", content);
}

class Reader {
 public:
  explicit Reader(std::string_view xml) : _rest(Trim(xml)) { Accept(DECLARATION); }

  JsonMember ReadElement(int depth) {
    _rest = Trim(_rest);
    if (depth > Json::MAX_DEPTH || !Accept("<")) Fail();
    const std::string kind = ReadTextUpTo(" >");
    std::string key;
    if (Accept(" key=\"")) {
      key = ReadTextUpTo("\"");
      Accept("\"");
    }
    if (!Accept(">")) Fail();
    Json value = ReadContent(kind, depth);
    if (!Accept("</" + kind + ">")) Fail();
    return {std::move(key), std::move(value)};
  }

  [[noreturn]] static void Fail() { throw std::runtime_error("Not the XML form of a model"); }

 private:
  Json ReadContent(const std::string& kind, int depth) {
    if (kind == "string") return ReadTextUpTo("<");
    if (kind == "value") return Json::Parse(ReadTextUpTo("<"));
    if (kind != "object" && kind != "array") Fail();
    const Json container = kind == "object" ? Json(JsonObject::New()) : Json(JsonArray::New());
    while (!(_rest = Trim(_rest)).starts_with("</")) {
      const auto [key, value] = ReadElement(depth + 1);
      kind == "object" ? container.AsObject().Set(key, value) : container.AsArray().Add(value);
    }
    return container;
  }

  bool Accept(std::string_view expected) {
    if (!_rest.starts_with(expected)) return false;
    _rest.remove_prefix(expected.size());
    return true;
  }

  std::string ReadTextUpTo(std::string_view stops) {
    std::string text;
    while (!_rest.empty() && stops.find(_rest.front()) == stops.npos) {
      const auto entity = FirstOrDefault(ENTITIES, [this](const auto& row) { return _rest.starts_with(row.second); });
      text += entity.first ? entity.first : _rest.front();
      _rest.remove_prefix(entity.first ? entity.second.size() : 1);
    }
    return text;
  }

  std::string_view _rest;
};

JsonObject RecordOrNone(const std::optional<std::string>& xml) { return xml ? RecordFromXML(*xml) : JsonObject(); }

}  // namespace

std::string RecordToXML(const JsonObject& record) {
  return Format("{0}\n{1}\n", DECLARATION, Write(record.ShallowCopy(), nullptr, 0));
}

JsonObject RecordFromXML(std::string_view xml) {
  JsonObject record = Reader(xml).ReadElement(0).second.AsObject();
  if (!record) Reader::Fail();
  return record;
}

JsonObject RecordFromXMLFile(const std::filesystem::path& filePath) { return RecordOrNone(ReadTextFile(filePath)); }

JsonObject RecordFromXMLResource(const std::string& resourceName) {
  return RecordOrNone(ReadTextFromResource(resourceName.substr(resourceName.starts_with('/'))));
}

JsonObject RecordFromXMLFileOrResource(const std::string& resourceName) {
  const JsonObject record = RecordFromXMLFile(engine::Resources::DataFolder().string() + resourceName);
  return record ? record : RecordFromXMLResource(resourceName);
}

void SerializeToXML(const BaseModel& obj, const std::filesystem::path& filePath) {
  Log("Starting XML Serialization");
  WriteFileAtomically(filePath, RecordToXML(obj.GetRaw()));
  Log("XML Serialization Complete - " + filePath.string());
}

}  // namespace tollimo::Util
