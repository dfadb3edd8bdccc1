/*
 * Reads sprite indexes with ReadIndexedSprites and checks the result against the general DataNode
 * reader, against small texts written here, and against the exact messages for broken ones. The
 * baked index and the number spellings are parsed by both readers and compared, so a difference
 * between the two shows up as a failure. Each case goes through Read, which gathers the sprites
 * handed to the callback in their order.
 */
#include "engine/render/texture_index.h"

#include <cmath>
#include <vector>

#include "engine/resources/data_node.h"
#include "engine/resources/resources.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ThrowsMessage;

std::vector<IndexedSprite> Read(std::string_view text) {
  std::vector<IndexedSprite> sprites;
  // The text is already in memory; the path is just the name that error messages begin with.
  ReadIndexedSprites(text, "art/index.json", [&](const IndexedSprite& sprite) { sprites.push_back(sprite); });
  return sprites;
}

// The bake's own index, read as the general reader reads it: every sprite of the game, packed or alone.
TEST(TextureIndexTest, ReadsTheBakedIndexAsADocumentOfItReads) {
  const auto text = ReadFile(Resources::ProgramFolder() / "art" / "index.json");
  ASSERT_TRUE(text);
  const auto sprites = Read(*text);
  const auto members = DataNode::Parse(*text, "art/index.json").Members();
  // Checked first because the loop uses one index for both lists; it also relies on both keeping
  // the order of the text.
  ASSERT_EQ(sprites.size(), members.size());
  int packed = 0;
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const IndexedSprite& sprite = sprites[i];
    const auto& [name, entry] = members[i];
    ASSERT_EQ(sprite.name, name);
    EXPECT_EQ(sprite.size, entry["size"].Pair()) << name;
    EXPECT_EQ(sprite.origin, entry["origin"].Pair()) << name;
    for (int side = 0; side < 4; ++side) EXPECT_EQ(sprite.slice[side], entry["slice"].Items().at(side).Number());
    EXPECT_EQ(sprite.file, entry["file"].Text("")) << name;
    // A page is what makes a sprite packed; the fields after this are compared only for those.
    ASSERT_EQ(sprite.packed, static_cast<bool>(entry["page"])) << name;
    if (!sprite.packed) continue;
    ++packed;
    EXPECT_EQ(sprite.atlas, entry["atlas"].Text()) << name;
    EXPECT_EQ(sprite.page, entry["page"]["file"].Text()) << name;
    EXPECT_EQ(sprite.page_size, entry["page"]["size"].Pair()) << name;
    const auto rect = entry["rect"].Items();
    const Vec2 at(rect.at(0).Number(), rect.at(1).Number());
    EXPECT_EQ(sprite.rect.min, at) << name;
    // The file gives x, y, width and height, the sprite the two corners: [8, 16, 100, 50] becomes
    // (8, 16) and (108, 66).
    EXPECT_EQ(sprite.rect.max, at + Vec2(rect.at(2).Number(), rect.at(3).Number())) << name;
  }
  // Both kinds must occur, or one side of the packed check would pass without having been tried.
  EXPECT_GT(packed, 0);
  EXPECT_LT(packed, static_cast<int>(sprites.size()));
}

TEST(TextureIndexTest, TakesAnyJsonAndStepsOverWhatASpriteDoesNotNeed) {
  // The "}" inside a text would end the object early if brackets were merely counted while
  // stepping over "sheet".
  const auto sprites = Read(R"( {
    "Caf\u00e9 \ud83d\ude00\n": {"file": "a\/b.png", "size": 2, "origin": [0.5e1, -1E-1], "slice": [1, 2, 3, 4],
                                 "sheet": {"x": [true, false, null, "}", -0.0]}, "size": [3, 4.25]},
    "Packed": {"atlas": "Common", "page": {"file": "pages/C_1.webp", "size": [320, 160], "extra": []},
               "rect": [8, 16, 100, 50], "size": [1, 1], "origin": [0, 0], "slice": [0, 0, 0, 0]}
  } )");
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[0].name, "Caf\xC3\xA9 \xF0\x9F\x98\x80\n");
  EXPECT_EQ(sprites[0].file, "a/b.png");
  // A key given twice keeps its last value.
  EXPECT_EQ(sprites[0].size, Vec2(3, 4.25f));
  EXPECT_EQ(sprites[0].origin, Vec2(5, -0.1f));
  EXPECT_EQ(sprites[0].slice, glm::vec4(1, 2, 3, 4));
  EXPECT_FALSE(sprites[0].packed);
  EXPECT_TRUE(sprites[1].packed);
  EXPECT_EQ(sprites[1].file, "");
  EXPECT_EQ(sprites[1].atlas, "Common");
  EXPECT_EQ(sprites[1].page, "pages/C_1.webp");
  EXPECT_EQ(sprites[1].page_size, Vec2(320, 160));
  EXPECT_EQ(sprites[1].rect.min, Vec2(8, 16));
  EXPECT_EQ(sprites[1].rect.max, Vec2(108, 66));
  EXPECT_TRUE(Read("{}").empty());
}

// Each number is the double nearest to its decimal, as the general reader gives it, however it is written.
TEST(TextureIndexTest, ReadsNumbersAsADocumentOfThemReads) {
  for (const char* number :
       {"0", "-0", "-0.0", "7", "160.0", "0.3448275862068966", "-0.1", "1e3", "2.5E-2",
        "123456789012345678901234567890", "9007199254740993", "0.1000000000000000055511151231257827",
        "1.7976931348623157e308", "4.9e-324", "0.0000000000000000000000123"}) {
    // The spelling is pasted in as it stands, since going through a double would lose it.
    const std::string text =
        std::string(R"({"A": {"file": "a", "size": )") + number + R"(, "origin": [0, 0], "slice": [0, 0, 0, 0]}})";
    const Vec2 read = Read(text).at(0).size;
    const Vec2 general = DataNode::Parse(text, "art/index.json")["A"]["size"].Pair();
    EXPECT_EQ(read.x, general.x) << number;
    // -0 equals 0, so the sign is compared on its own.
    EXPECT_EQ(std::signbit(read.x), std::signbit(general.x)) << number;
  }
}

TEST(TextureIndexTest, ABrokenIndexSaysWhereAndWhy) {
  // The column in the surplus "{}" case depends on the length of this piece: 20 characters come
  // before its 52, then "}} ", which puts the extra brace in column 76. It names no file, so a
  // case that adds neither a file nor a page fails on A.file.
  const std::string fine = R"("size": [1, 2], "origin": 0.5, "slice": [0, 0, 0, 0])";
  // Has no atlas, so a case that uses it without adding one fails on A.atlas.
  const std::string page = R"("page": {"file": "p.webp", "size": 64}, "rect": [0, 0, 8, 8])";
  // Malformed text is reported by line and column, counted from 1; a value that is missing or of
  // the wrong kind, by its path, with list items counted from 0.
  const struct {
    std::string text, message;
  } cases[] = {
      {"", "line 1, column 1: expected '{'"},
      {"[]", "line 1, column 1: expected '{'"},
      {R"({"A": {"file": "a", )" + fine + "}} {}", "line 1, column 76: expected the end of the text"},
      {"{\n \"A\" {", "line 2, column 6: expected ':'"},
      {R"({"A": {"size": [1,)", "A.size[1]: expected a number"},
      {"{\n\n  \"A\": {\"size\": -}}", "line 3, column 18: a number is cut short"},
      {R"({"A": {"file": "a\q"}})", "line 1, column 19: an unknown escape in a text"},
      {R"({"A": {"file": "a)", "line 1, column 18: the text has no end"},
      {R"({"A": {"sheet": nothing}})", "line 1, column 17: expected a value"},
      {R"({"A": 3})", "A: expected an object"},
      {R"({"A": {)" + fine + "}}", "A.file: expected a text"},
      {R"({"A": {"file": 3, )" + fine + "}}", "A.file: expected a text"},
      {R"({"A": {"file": "a", "size": "big", "origin": 0.5, "slice": [0, 0, 0, 0]}})",
       "A.size: expected a number or a pair of numbers"},
      {R"({"A": {"file": "a", "size": [1, 2, 3], "origin": 0.5, "slice": [0, 0, 0, 0]}})",
       "A.size: expected a number or a pair of numbers"},
      {R"({"A": {"file": "a", "size": [1, 2], "slice": [0, 0, 0, 0]}})",
       "A.origin: expected a number or a pair of numbers"},
      {R"({"A": {"file": "a", "size": [1, 2], "origin": 0.5, "slice": [0, 0, 0]}})", "A.slice: expected four numbers"},
      {R"({"A": {"file": "a", "size": [1, 2], "origin": 0.5, "slice": [0, 0, "0", 0]}})",
       "A.slice[2]: expected a number"},
      {R"({"A": {"atlas": "X", "page": 3, )" + fine + "}}", "A.page: expected an object"},
      {R"({"A": {"atlas": "X", "page": {"size": 64}, "rect": [0, 0, 8, 8], )" + fine + "}}",
       "A.page.file: expected a text"},
      {R"({"A": {)" + page + ", " + fine + "}}", "A.atlas: expected a text"},
      {R"({"A": {"atlas": "X", "page": {"file": "p.webp", "size": 64}, )" + fine + "}}",
       "A.rect: expected four numbers"},
  };
  for (const auto& [text, message] : cases) {
    // ThrowsMessage compares the whole message, so a change of wording has to be made here too.
    EXPECT_THAT([&] { Read(text); }, ThrowsMessage<DataError>("art/index.json: " + message)) << text;
  }
}

}  // namespace
}  // namespace engine
