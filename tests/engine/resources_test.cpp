/*
 * Checks how JSON settings are read and refused. Text is parsed into a DataNode whose typed
 * readers throw a DataError naming the file and the path to the bad value, and deployment overlays
 * report bad input with the same error. Deployment is reached through static calls, so an overlay
 * that succeeds stays in force for later checks in the same process.
 */
#include "engine/resources/resources.h"

#include <cstring>

#include "engine/resources/data_node.h"
#include "engine/resources/deployment.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DataNodeTest, NamesTheFileAndTheOffendingKey) {
  const DataNode clip = DataNode::Parse(R"({"keys": [{"head": 3}, {"head": "up"}], "lop": true})", "wave.json");
  // The path in the message follows the lookups made: member keys, its second item, then head,
  // whose value is text.
  EXPECT_THAT([&] { clip["keys"].Items()[1]["head"].Number(); },
              ThrowsMessage<DataError>("wave.json: keys[1].head: expected a number"));
  EXPECT_THAT([&] { clip.AllowOnly({"keys", "loop"}); }, ThrowsMessage<DataError>("wave.json: lop: unknown key"));
  EXPECT_THAT([] { DataNode::Parse("{", "cut.json"); }, ThrowsMessage<DataError>(HasSubstr("cut.json: parse error")));
  // Column 17 is the closing brace that stands where the value of b should begin.
  EXPECT_THAT([] { DataNode::Parse(R"({"a": [1, {"b": }]})", "deep.json"); },
              ThrowsMessage<DataError>(
                  HasSubstr("deep.json: parse error at line 1, column 17: syntax error while parsing value")));
}

TEST(DataNodeTest, KeepsTheOrderOfMembersAndTheLastOfAKeyGivenTwice) {
  const DataNode node = DataNode::Parse(R"({"b": 1, // a comment
                          "a": {"y": [true, null, "t", 2.5, -3, 18446744073709551615], "x": {}}, "b": 2, "c": []})",
                                        "order.json");
  std::vector<std::string> keys;
  for (const auto& [key, value] : node.Members()) keys.push_back(key);
  EXPECT_THAT(keys, testing::ElementsAre("b", "a", "c"));
  EXPECT_EQ(node["b"].Integer(), 2);
  const auto items = node["a"]["y"].Items();
  ASSERT_EQ(items.size(), 6u);
  EXPECT_TRUE(items[0].Flag());
  EXPECT_FALSE(items[1].IsNumber());
  EXPECT_EQ(items[2].Text(), "t");
  EXPECT_EQ(items[3].Number(), 2.5f);
  EXPECT_EQ(items[4].Integer(), -3);
  // The value is 2^64 - 1, past the range of a signed 64-bit integer, so it is refused rather than
  // wrapped to -1.
  EXPECT_THAT([&] { items[5].Integer(); }, ThrowsMessage<DataError>("order.json: a.y[5]: expected a whole number"));
  EXPECT_TRUE(node["a"]["x"].IsObject());
  EXPECT_TRUE(node["c"].IsArray());
  EXPECT_EQ(DataNode::Parse("7", "seven.json").Integer(), 7);
}

// A read that ends short of the size is a failed one (the save's tests), but for these.
TEST(ReadFileTest, AKernelFileIsWholeThoughItIsShorterThanTheSizeItTells) {
  const std::filesystem::path file = "/sys/devices/system/cpu/online";
  if (!std::filesystem::exists(file)) GTEST_SKIP() << "no " << file;
  const auto text = ReadFile(file);
  ASSERT_TRUE(text) << std::strerror(errno);
  // The kernel tells a size of a page for such a file, though its text may be as short as "0-7"
  // and a newline. Ending in the newline shows that no padding was left after it.
  EXPECT_TRUE(text->ends_with('\n'));
}

TEST(DeploymentTest, ABadOverlayChangesNothing) {
  // The third text sets a valid flag before a misspelt key, so the flag staying true shows that
  // nothing is applied from a text that is partly wrong.
  for (const char* bad : {"", "[]", R"({"online": false, "onlin": true})", R"({"online": 0})"}) {
    EXPECT_THROW(Deployment::Overlay(bad), DataError) << bad;
    EXPECT_TRUE(Deployment::Flag("online"));
  }
  Deployment::Overlay(R"({"online": false})");
  EXPECT_FALSE(Deployment::Flag("online"));
}

TEST(DeploymentTest, AnOverlayOfSomeKeysLeavesTheOthersOut) {
  constexpr std::string_view kOnline[] = {"online"};
  // Unlike Overlay, an unknown key is no error here: it is returned among those left out.
  EXPECT_THAT(Deployment::OverlayOnly(R"({"backend_url": "http://elsewhere", "online": false, "no_such": 1})", kOnline),
              testing::ElementsAre("backend_url", "no_such"));
  EXPECT_FALSE(Deployment::Flag("online"));
  EXPECT_EQ(Deployment::Text("backend_url"), "");
  // What it takes must still be of the setting's type, and text that is no object is refused whole.
  for (const char* bad : {R"({"online": 1, "hash_salt": "x"})", "[]", R"({"online": tru)"}) {
    EXPECT_THROW(Deployment::OverlayOnly(bad, kOnline), DataError) << bad;
  }
  EXPECT_NE(Deployment::Text("hash_salt"), "x");
}

}  // namespace
}  // namespace engine
