#include "engine/resources/data_node.h"
#include "engine/resources/deployment.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DataNodeTest, NamesTheFileAndTheOffendingKey) {
  const DataNode clip = DataNode::Parse(R"({"keys": [{"head": 3}, {"head": "up"}], "lop": true})", "wave.json");
  EXPECT_THAT([&] { clip["keys"].Items()[1]["head"].Number(); },
              ThrowsMessage<DataError>("wave.json: keys[1].head: expected a number"));
  EXPECT_THAT([&] { clip.AllowOnly({"keys", "loop"}); }, ThrowsMessage<DataError>("wave.json: lop: unknown key"));
  EXPECT_THAT([] { DataNode::Parse("{", "cut.json"); }, ThrowsMessage<DataError>(HasSubstr("cut.json: parse error")));
}

TEST(DeploymentTest, ABadOverlayChangesNothing) {
  for (const char* bad : {"", "[]", R"({"online": false, "onlin": true})", R"({"online": 0})"}) {
    EXPECT_THROW(Deployment::Overlay(bad), DataError) << bad;
    EXPECT_TRUE(Deployment::Flag("online"));
  }
  Deployment::Overlay(R"({"online": false})");
  EXPECT_FALSE(Deployment::Flag("online"));
}

}  // namespace
}  // namespace engine
