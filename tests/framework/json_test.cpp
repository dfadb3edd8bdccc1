/*
 * Puts the JSON reader, writer and containers through round trips and broken input, then the
 * helpers built on them. Most tests parse a text and compare the compact form written back, which
 * shows values, key order and number format at once. The later ones take documents through
 * hashing, coded files and XML, where the same compact form or a single member tells whether
 * anything was lost.
 */
#include "framework/models/json.h"

#include "engine/resources/resources.h"
#include "framework/models/json_reader.h"
#include "framework/util/documents.h"
#include "framework/util/text.h"
#include "framework/util/xml.h"
#include "support/engine_test.h"

namespace tollimo {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;
class JsonTest : public EngineTest {};

TEST_F(JsonTest, WritesWhatItReadInTheCompactForm) {
  // Each text is paired with what must be written back. Whole numbers that fit 64 bits stay exact,
  // and larger ones become floating point, so twenty nines turn into 1E+20. Very small numbers
  // become 0. Text after the closing bracket is ignored, and a byte that is not UTF-8 becomes the
  // replacement character.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"b": 1, "a": [true, null, {}]} trailing text)", R"({"b":1,"a":[true,null,{}]})"},
      {"[2.0, 1.50, 0.0001, 0.00001, 1e15, 123456789012345678]", "[2,1.5,0.0001,1E-05,1E+15,123456789012345678]"},
      {"[0.30000000000000004, 99999999999999999999]", "[0.30000000000000004,1E+20]"},
      {R"(["\"\\\b\t\n\f\r\/\u00e9"])", R"(["\"\\\b\t\n\f\r/é"])"},
      {"[\"\\\\\", \"raw \x01 and \n\"]", "[\"\\\\\",\"raw \x01 and \\n\"]"},
      {"[\"stray \xFF\"]", "[\"stray \uFFFD\"]"},
      {"\xEF\xBB\xBF {\"bom\": 1}", R"({"bom":1})"},
      {R"(["\ud83d\ude00", 1e-400, -9223372036854775808, 18446744073709551616])",
       "[\"\U0001F600\",0,-9223372036854775808,1.8446744073709552E+19]"},
  };
  for (const auto& [text, compact] : cases) EXPECT_EQ(Json::Parse(text).Serialize(), compact);
  // A float is written with its own few digits and not with those of the double it widens to.
  // Infinity has no JSON form and becomes null.
  EXPECT_EQ(Json(JsonArray::Of({0.1f, 1.f / 3, 1.0 / 0.0, "text"})).Serialize(), R"([0.1,0.3333333,null,"text"])");
}

TEST_F(JsonTest, AnObjectOfManyKeysKeepsTheirOrderThroughEveryChange) {
  // Past the few keys that are searched one by one, an index finds them; it must follow every change.
  std::string text = "{";
  for (int key = 0; key < 40; ++key) text += Util::Format("\"k{0}\":{0},", key);
  JsonObject object = Json::Parse(text + R"("k3":"again"})").AsObject();
  // The repeated k3 replaces the value at its first place and adds no entry.
  ASSERT_EQ(object.Count(), 40);
  EXPECT_EQ(object["k3"], Json("again"));
  EXPECT_EQ(object.begin()[3].first, "k3");

  // Takes out the odd keys from the back, which leaves twenty. Setting k0 afterwards keeps it in
  // front, and the new key goes to the end.
  for (int key = 39; key >= 0; key -= 2) EXPECT_TRUE(object.Remove("k" + std::to_string(key)));
  EXPECT_FALSE(object.Remove("k39"));
  object.Set("k0", "first");
  object.Set("new", 1);
  const JsonObject copy = object.ShallowCopy();
  // These keys are already gone, so the calls must change neither the object nor the copy, which
  // keeps 20 + 1 entries.
  for (int key = 1; key < 17; key += 2) object.Remove("k" + std::to_string(key));
  EXPECT_EQ(Json(object).Serialize(),
            R"({"k0":"first","k2":2,"k4":4,"k6":6,"k8":8,"k10":10,"k12":12,"k14":14,"k16":16,"k18":18,"k20":20,)"
            R"("k22":22,"k24":24,"k26":26,"k28":28,"k30":30,"k32":32,"k34":34,"k36":36,"k38":38,"new":1})");
  EXPECT_EQ(copy.Count(), 21);
  // Looking up each listed key checks the copy's lookup against its order.
  for (const auto& [key, value] : copy) EXPECT_EQ(copy[key], value) << key;
  EXPECT_FALSE(copy.Has("k39"));
  object.Clear();
  EXPECT_FALSE(object.Has("k2"));
  // A key that was there before the clearing must be added anew and not be found at its old place.
  object.Set("k2", 2);
  EXPECT_EQ(Json(object).Serialize(), R"({"k2":2})");
}

TEST_F(JsonTest, ALongTextReadASliceAtATimeIsTheSameAsAtOnce) {
  std::string text = R"({"places": [)";
  for (int n = 0; n < 20'000; ++n)
    text += Util::Format(R"({{"id": "IET-{0}", "ord": {0}, "at": [1.5, -2, null]}},)", n);
  text += R"("\u00e9 \ud83d\ude00"]})";
  JsonReader reader(text);
  int calls = 1;
  // The deadline has already passed at each call, so this only ends because a call makes some
  // progress regardless. Until the last one the value stays null.
  while (!reader.ReadUntil(std::chrono::steady_clock::now())) {
    EXPECT_TRUE(reader.Value().IsNull());
    ++calls;
  }
  EXPECT_GT(calls, 10);
  EXPECT_EQ(reader.Value().Serialize(), Json::Parse(text).Serialize());
  EXPECT_EQ(reader.Value()["places"].AsArray().Count(), 20'001);

  // A fault far into the text is found in a later slice, and stays.
  JsonReader broken(text.substr(0, text.size() - 30) + "]x");
  // The cut removes the last 23 characters and the seven of the record before them, so the text
  // ends in "-2, ]x". The fault is the bracket after the comma, which the first slice does not
  // reach.
  EXPECT_FALSE(broken.ReadUntil(std::chrono::steady_clock::now()));
  EXPECT_THAT([&] { broken.ReadUntil(JsonReader::Until::max()); }, ThrowsMessage<JsonError>(HasSubstr("character")));
  // Asking again repeats the error instead of reading on past the fault.
  EXPECT_THROW(broken.ReadUntil(JsonReader::Until::max()), JsonError);
  EXPECT_TRUE(broken.Value().IsNull());
}

TEST_F(JsonTest, RefusesBrokenAndBottomlessInput) {
  // A million open brackets have to end in an error, not in an exhausted stack.
  for (const std::string& text : {""s, "{\"a\":"s, "{'a':1}"s, "[\"open"s, std::string(1'000'000, '[')}) {
    EXPECT_THROW(Json::Parse(text), JsonError) << text.substr(0, 10);
  }
  // Characters count from 1: in [01] the bracket is 1, the zero 2 and the digit that may not
  // follow it 3. A lone surrogate is reported just after its escape, a number that is too large at
  // its first digit.
  const std::pair<std::string, std::string> refused[] = {
      {R"(["\ude00"])", "Not valid JSON at character 9"},
      {R"(["\ud83d"])", "Not valid JSON at character 9"},
      {R"(["\ud83d\u0041"])", "Not valid JSON at character 15"},
      {R"(["\u12"])", "Not valid JSON at character 5"},
      {R"(["\x"])", "Not valid JSON at character 4"},
      {"[\"\\\t\"]", "Not valid JSON at character 4"},
      {"[01]", "Not valid JSON at character 3"},
      {"[1.]", "Not valid JSON at character 4"},
      {"[+1]", "Not valid JSON at character 2"},
      {"[1,]", "Not valid JSON at character 4"},
      {R"({"a":1,})", "Not valid JSON at character 8"},
      {"[NaN]", "Not valid JSON at character 2"},
      {"[1, 1e400]", "The number at character 5 is too large"},
      {"[" + std::string(400, '9') + "]", "The number at character 2 is too large"},
      {std::string(129, '[') + std::string(129, ']'), "JSON is nested too deeply"},
  };
  for (const auto& [text, message] : refused) {
    EXPECT_THAT([&] { Json::Parse(text); }, ThrowsMessage<JsonError>(message)) << text.substr(0, 20);
  }
  // 128 levels are the deepest allowed; the list above ends with 129.
  EXPECT_EQ(Json::Parse(std::string(128, '[') + std::string(128, ']')).Serialize().size(), 256u);

  // A save cut short anywhere is refused whole, never read as a smaller one.
  const std::string save = R"({"coins":120,"XP":3.5,"name":"T\u00e9 \ud83d\ude00","list":[1,true,null,{"a":[]}]})";
  for (std::size_t length = 0; length < save.size(); ++length) {
    EXPECT_THROW(Json::Parse(save.substr(0, length)), JsonError) << save.substr(0, length);
  }
  EXPECT_THROW(Util::DeSerializeJSON("[]"), JsonError);

  JsonObject loop = JsonObject::New();
  // The object now contains itself, so writing or sorting it would never end without a limit.
  loop.Set("self", loop);
  EXPECT_THROW(Json(loop).Serialize(), JsonError);
  EXPECT_THROW(Util::NormalizeJSONValue(loop), JsonError);
  // Taking the member out again ends the cycle.
  loop.Clear();
}

TEST_F(JsonTest, TheCanonicalHashIgnoresKeyOrderButNotListOrder) {
  const Json document = Json::Parse(R"({"b": 1, "A": {"d": [2, 1.50], "c": "x"}, "a": 0})");
  // Keys are ordered by character code at each level, so A comes before a, while the list keeps 2
  // before 1.5. The name passed along with the document does not enter the hash.
  const std::string canonical = R"({"A":{"c":"x","d":[2,1.5]},"a":0,"b":1})";
  EXPECT_EQ(Util::NormalizeJSONValue(document).Serialize(), canonical);
  EXPECT_EQ(Util::SortAndGenerateHash(document, "root"), Util::SHA1Encode(canonical));
  EXPECT_EQ(Util::SortAndGenerateHash(JsonArray::New()), "97d170e1550eee4afc0af065b78cda302a97674c");
  // An empty list has a hash, but a default value has none.
  EXPECT_EQ(Util::SortAndGenerateHash({}), std::nullopt);
}

TEST_F(JsonTest, FilesGoThroughTheirCoderAndByteOrderMark) {
  const auto file = DataFolder() / "doc";
  // ROT47 undoes itself, so one function serves for writing and for reading.
  const auto rotate = [](const std::string& text) { return Util::ROT47Str(text); };
  EXPECT_FALSE(Util::DeSerializeJsonDocFromFile(file));
  ASSERT_TRUE(Util::SerializeJsonDocToFile(file, {{"a", 1}}, rotate));
  // A coder that returns nothing makes the write fail, and the read below shows that the earlier
  // file is still whole.
  EXPECT_FALSE(Util::SerializeJsonDocToFile(file, {{"a", 2}}, [](const std::string&) { return ""; }));
  EXPECT_FALSE(Util::SerializeJsonDocToFile(file / "under a file", {{"a", 2}}));
  EXPECT_EQ(Util::DeSerializeJsonDocFromFile(file, rotate)["a"], 1);

  // The second text is UTF-16 with its low byte first. Its 7 is spelled \x37 because a 7 straight
  // after \0 would join that octal escape, and the s suffix keeps the zero bytes in the string.
  for (const std::string& bytes : {"\xEF\xBB\xBF{\"\":7}"s, "\xFF\xFE{\0\"\0\"\0:\0\x37\0}\0"s}) {
    engine::ReplaceFile(file, bytes);
    EXPECT_EQ(Util::DeSerializeJsonDocFromFile(file)[""], 7);
  }
}

TEST_F(JsonTest, AModelComesBackFromXml) {
  // The key and the text hold characters that XML must escape, and the outer spaces must survive
  // as well.
  const std::string text = R"({"a \"<key>":" x & <y> &amp; ","list":[1,2.5,true,null,{},[]],"":""})";
  EXPECT_EQ(Util::DeSerializeGameResourceObject<BaseModel>("/model"), nullptr);
  Util::SerializeToXML(BaseModel(Util::DeSerializeJSON(text)), DataFolder() / "model");
  EXPECT_EQ(Json(Util::DeSerializeGameResourceObject<BaseModel>("/model")->GetRaw()).Serialize(), text);
  for (const char* bad : {"", "<object>", "<object><string>x</object>", "<value>1</value>"}) {
    EXPECT_THROW(Util::RecordFromXML(bad), std::runtime_error) << bad;
  }
}

}  // namespace
}  // namespace tollimo
