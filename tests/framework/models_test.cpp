/*
 * Covers typed models over JSON records, the lists and collections that hold them, and
 * configurations loaded from a document. Items and raw JSON are two views of the same data, so
 * many tests change one and compare the other. For configurations a test first writes a synced
 * copy into the data folder, which is used in place of the built-in document when it is sound.
 */
#include "engine/resources/resources.h"
#include "framework/models/base_collection.h"
#include "framework/models/base_config.h"
#include "framework/models/base_list.h"
#include "framework/util/documents.h"
#include "support/engine_test.h"

namespace tollimo {
namespace {

using testing::ElementsAre;

struct Row : BaseModel {
  using BaseModel::BaseModel;
  int Order() const { return GetInt("ord"); }
};

struct Rows : BaseConfig<Rows, Row> {
  std::string ResourceName() const override { return "jsons/tips"; }
  std::string RootKey() const override { return "tips"; }
  // Only the items are sorted; the records in the document keep the order they were read in.
  void PostLoad() override { Instance().SortItemsBy(&Row::Order); }
};

JsonArray Array(std::string_view text) { return Json::Parse(text).AsArray(); }
std::shared_ptr<Row> NewRow(int order) { return MakeModel<Row>({{"ord", order}}); }
std::vector<int> Orders(const auto& rows) { return Util::Select(rows, &Row::Order); }

class ModelTest : public EngineTest {
 protected:
  void Sync(std::string_view text) { engine::ReplaceFile(DataFolder() / "jsons/tips", text); }
};

TEST_F(ModelTest, GettersConvertOnlyWhatTheyMay) {
  const BaseModel model(Util::DeSerializeJSON(
      R"({"id": 12, "text": "7", "half": 2.5, "big": 4000000000, "flag": true, "list": ["x", 1, "y"], "side": "Right"})"));
  // The id is a number, and this getter accepts only text.
  EXPECT_EQ(model.Id(), std::nullopt);
  EXPECT_EQ(model.GetAsString("id"), "12");
  EXPECT_EQ(model.GetAsString("flag"), "True");
  EXPECT_EQ(model.GetInt("text"), 7);
  EXPECT_EQ(model.GetFloat("half"), 2.5f);
  EXPECT_EQ(model.GetUInt("big"), 4000000000u);
  // No fraction is cut off and no overflow wraps: 2.5 and 4000000000 both give 0, like a missing
  // key.
  for (const char* key : {"half", "big", "flag", "list", "missing"}) EXPECT_EQ(model.GetInt(key), 0) << key;
  // Get asks for the exact stored type, which for a whole number is the 64-bit one, while GetInt
  // converts.
  EXPECT_EQ(model.Get<int>("id"), 0);
  EXPECT_EQ(model.Get<std::int64_t>("id"), 12);
  // Entries that are not text are left out.
  EXPECT_THAT(model.GetStringList("list"), ElementsAre("x", "y"));
  EXPECT_FALSE(model.GetModelListFromArray<Row>("text"));

  enum class Side { Left, Right };
  constexpr EnumName<Side> NAMES[] = {{Side::Left, "Left"}, {Side::Right, "Right"}};
  EXPECT_EQ(model.GetEnum("side", NAMES), Side::Right);
  // A text that is in no entry gives Left, which is the first entry and also the zero value.
  EXPECT_EQ(model.GetEnum("text", NAMES), Side::Left);
}

TEST_F(ModelTest, ANestedModelWritesIntoItsDocument) {
  const BaseModel document(Util::DeSerializeJSON(R"({"inner": {}})"));
  document.GetModel<Row>("inner")->Set("ord", 3);
  const auto absent = document.GetModel<Row>("missing");
  // A model for a missing key has no record behind it, so setting a value on it neither fails nor
  // adds anything to the document.
  absent->Set("ord", 4);
  EXPECT_EQ(Json(document.GetRaw()).Serialize(), R"({"inner":{"ord":3}})");
  EXPECT_FALSE(absent->GetRaw());
}

TEST_F(ModelTest, AListKeepsItsArrayInStep) {
  const JsonArray raw = Array(R"([{"ord":1},{"ord":2}])");
  BaseList<Row> list(raw);
  // From 1, 2 the list goes to 1, 2, 3, then 0, 1, 2, 3, and the two removals leave 0, 3.
  list.Add(NewRow(3));
  list.Insert(0, NewRow(0));
  list.RemoveAt(1);
  EXPECT_TRUE(list.Remove(list[1]));
  // Items are compared by identity, so a new row with the same content is not found.
  EXPECT_FALSE(list.Remove(NewRow(3)));
  EXPECT_THAT(Orders(list), ElementsAre(0, 3));
  EXPECT_EQ(Json(raw).Serialize(), R"([{"ord":0},{"ord":3}])");

  Models<Row> target(2);
  // Two items from place 1 on would need three places.
  EXPECT_THROW(list.CopyTo(target, 1), std::invalid_argument);
  list.CopyTo(target, 0);
  // Emptying the list also empties the array, but the copied rows live on in the target.
  list.Clear();
  EXPECT_THAT(Orders(target), ElementsAre(0, 3));
  EXPECT_EQ(raw.Count(), 0);
}

TEST_F(ModelTest, ACollectionSortsOnceAndWritesOnlyRecords) {
  const JsonArray raw = Array(R"([{"ord":2}, 7, {"ord":1}])");
  // The 7 is no record and gives no item, so the rows start as 1, 2. Sorting happens only here:
  // the added 0 and 9 stay at the end.
  BaseCollectionSorted<Row> rows(raw, MakeModel<Row>, Util::GetComparisonAscending(&Row::Order));
  rows.Add(JsonObject{{"ord", 0}});
  rows.Add(NewRow(9));
  rows.Remove(rows[1]);
  // Detaches the array and leaves the items as they are.
  rows.UpdateRaw({});
  EXPECT_THAT(Orders(rows), ElementsAre(1, 0, 9));
  EXPECT_EQ(raw.Count(), 4);
  EXPECT_FALSE(rows.GetRaw());

  EXPECT_EQ(BaseCollection<Row>().IndexOf(NewRow(1)), -1);
  EXPECT_EQ(BaseCollection<Row>().ToString(), "[Collection Count:0\n<empty>]");
}

TEST_F(ModelTest, ABadSyncedCopyFallsBackToTheBuiltInDocument) {
  const std::string builtIn = Json(Util::DeSerializeJsonDocFromResource("jsons/tips")).Serialize();
  // In turn: empty, cut short, not an object, without the root key, with a number under it, and
  // nested too deeply.
  const std::string copies[] = {"",   R"({"tips":[{"ord")", "[]",
                                "{}", R"({"tips":5})",      R"({"tips":)" + std::string(99'999, '[')};
  for (const std::string& copy : copies) {
    Sync(copy);
    // Forces the next access to load again, now with the new copy present.
    Rows::Instance().Clear();
    EXPECT_EQ(Json(Rows::Instance().GetRaw()).Serialize(), builtIn) << copy.substr(0, 20);
    EXPECT_FALSE(Rows::Instance().Items().empty());
  }
}

TEST_F(ModelTest, ARefreshReloadsTheHeldObjectAndRegistersASecond) {
  Sync(R"({"tips":[{"ord":1}]})");
  Rows& first = Rows::Instance();
  const auto held = first.Items().front();
  Sync(R"({"tips":[{"ord":5}]})");
  first.Refresh();

  // A row held from before keeps its old record, because the refresh builds new rows.
  EXPECT_EQ(held->Order(), 1);
  EXPECT_THAT(Orders(first.Items()), ElementsAre(5));
  // The refreshed object is no longer the one that Instance returns, yet looking the name up still
  // finds it. Names are case-sensitive.
  EXPECT_NE(&Rows::Instance(), &first);
  EXPECT_EQ(BaseConfigManager::Configurations().size(), 2u);
  EXPECT_EQ(BaseConfigManager::GetConfiguration("jsons/tips").get(), &first);
  EXPECT_EQ(BaseConfigManager::GetConfiguration("jsons/Tips"), nullptr);
}

TEST_F(ModelTest, RemovingASortedItemRemovesItsOwnRecord) {
  Sync(R"({"tips":["skipped",{"ord":2},{"ord":1}]})");
  Rows& rows = Rows::Instance();
  // The first item is the 1, but its record is the last of three in the document, so its place
  // among the items must not be used there.
  rows.Remove(rows.Items().front());
  // A row with equal content but not from this list removes nothing.
  rows.Remove(NewRow(2));
  rows.Add({{"ord", 0}});
  // The added 0 stays last, as adding does not sort again.
  EXPECT_THAT(Orders(rows.Items()), ElementsAre(2, 0));
  EXPECT_EQ(Json(rows.GetRaw()).Serialize(), R"({"tips":["skipped",{"ord":2},{"ord":0}]})");
}

}  // namespace
}  // namespace tollimo
