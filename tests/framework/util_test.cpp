/*
 * Checks the free helper functions by exact results, from ordering and text encoding to calendar
 * time, colours and sprite sizes. Most tests compare plain inputs and outputs. Those on shuffling
 * and time also steer the engine's clock, and those on buttons and sprites read back components
 * placed in the interface scene.
 */
#include "framework/util/util.h"

#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "framework/player_hooks.h"
#include "framework/storage/rot_secured_local_storage.h"
#include "framework/text/game_messages.h"
#include "framework/util/display.h"
#include "framework/util/documents.h"
#include "framework/util/trajectory.h"
#include "support/engine_test.h"

namespace tollimo::Util {
namespace {

using testing::ElementsAre;
class UtilTest : public EngineTest {};

TEST_F(UtilTest, OrderingKeepsTiesAndPutsNotANumberFirst) {
  using Entry = std::pair<float, char>;
  std::vector<Entry> entries{{3, 'a'}, {7, 'b'}, {std::nanf(""), 'c'}, {7, 'd'}};
  // Of two equal maxima the first wins, and a NaN never beats a number.
  EXPECT_EQ(MaxBy(entries, &Entry::first).second, 'b');
  EXPECT_THROW(MaxBy(std::vector<Entry>(), &Entry::first), std::invalid_argument);
  // The sort must be stable: b stays ahead of d at 7, while the NaN ranks below every number and
  // so ends up last in descending order.
  Sort(entries, GetComparisonDescending(&Entry::first));
  EXPECT_THAT(Select(entries, &Entry::second), ElementsAre('b', 'd', 'a', 'c'));

  // With an even count the two middle values are averaged and cut toward zero, so -3 and 0 give
  // -1. The INT_MAX pair would overflow if it were summed as int.
  for (auto [list, median] :
       {std::pair<std::vector<int>, int>{{5, 1, 3}, 3}, {{-3, 0}, -1}, {{INT_MAX, INT_MAX}, INT_MAX}}) {
    EXPECT_EQ(Median(list), median);
  }
}

TEST_F(UtilTest, AShuffleFollowsTheMillisecond) {
  const std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8, 9};
  const auto first = Shuffle(list);
  EXPECT_THAT(first, testing::UnorderedElementsAreArray(list));
  EXPECT_EQ(Shuffle(list), first);
  // The order repeats while the clock stands still, so frames must run before another one can be
  // expected.
  RunFrames();
  EXPECT_NE(Shuffle(list), first);
}

TEST_F(UtilTest, TextsAreFormattedAndEncoded) {
  // Arguments are inserted as they are: the text {0} is not expanded again. Doubled braces become
  // single ones, while an index without an argument and a lone brace stay in place. 2.25 rounds up
  // to 2.3.
  EXPECT_EQ(Format("{1:00}:{0:00} {2:0.0}m {3} {{{4}}} {9} {", 5, 123, 2.25f, true, "{0}"),
            "123:05 2.3m True {{0}} {9} {");
  // All trailing commas are stripped, even those that belong to the last value.
  EXPECT_EQ(ConvertToString({{"a", "1"}, {"b", "x,,"}}), "a:1,b:x");
  EXPECT_EQ(ToTitleCase("two words") + ToTitleCase(""), "Two words");
  EXPECT_EQ(SHA1Encode("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  // Each UTF-16 unit outside ASCII is hashed as a question mark, so the emoji counts as two.
  EXPECT_EQ(SHA1Encode("é 😀"), SHA1Encode("? ??"));
  EXPECT_EQ(ROT47Str("abc{ é\n"), "234L é\n");
  // ROT47 comes first and Base64 second: abc turns into 234, then into MjM0.
  EXPECT_EQ(ROTSecuredLocalStorage::Encode("abc"), "MjM0");
  // The texts are 0, 1, 2 and 3 bytes long, which covers each form of Base64 padding.
  for (const char* text : {"", "a", "ab", "é!"})
    EXPECT_EQ(ROTSecuredLocalStorage::Decode(ROTSecuredLocalStorage::Encode(text)), text);
  EXPECT_THROW(Base64Decode("a*"), std::invalid_argument);
  EXPECT_EQ(GetFBAvatarURL("7") + GetFBAvatarURL(""),
            "https://graph.invalid/7/picture?type=square&width=100&height=100");
}

TEST_F(UtilTest, FixedTextsFollowTheLanguageSwitch) {
  EXPECT_EQ(GameMessages::HIT(), "hit");
  PlayerHooks::IsLanguageEnglish = [] { return false; };
  EXPECT_EQ(GameMessages::HIT(), "Jhatka!");
  EXPECT_EQ(GameMessages::MAX_FRIEND_LIMIT_HEADER() + GameMessages::Ok(), "Max Friends Limit 200Ok");
}

TEST_F(UtilTest, TimeIsSplitAndConverted) {
  // 90061 is 86400 + 3600 + 60 + 1, one of each unit. A negative time gives all zeros.
  const std::pair<int, TimeComponents> cases[] = {
      {45, {0, 0, 0, 45}}, {3725, {0, 1, 2, 5}}, {90061, {1, 1, 1, 1}}, {-5, {}}};
  for (const auto& [time, components] : cases) EXPECT_EQ(GetTimeComponents(time), components) << time;
  EXPECT_EQ(ToUnixTimestamp(DateTime().AddSeconds(-0.5)), 0);
  EXPECT_EQ(FromUnixTimestamp(-1).ToString(), "12/31/1969 23:59:59");
  // Times beyond the calendar are held at its last year instead of overflowing.
  EXPECT_EQ(FromUnixTimestamp(INT64_MAX).Year(), 9999);
  EXPECT_EQ(DateTime(2024, 12, 31, 23).DayOfYear(), 366);

  // The zone lies 12 hours 15 minutes behind UTC, so the local date is still the day before. The
  // offset of -12.25 hours is reported with one decimal, as -12.3.
  engine::Clock::UseVirtualCalendar(kStartUtc, -(12 * 60 + 15) * 60);
  EXPECT_EQ(CurrentUTCTimestamp(), kStartUtc);
  EXPECT_EQ(DateTime::Now().ToString(), "01/14/2025 23:45:00");
  EXPECT_EQ(DateTime::Now().DayOfWeek(), 2);
  EXPECT_EQ(GetTimeZone(), -12.3);
}

TEST_F(UtilTest, ColoursAreReadAndShaded) {
  // Six hex digits of either case are read and the rest is ignored. An empty code gives the
  // default colour, but a short one throws.
  EXPECT_EQ(GetColorByCode("fF8000ignored"), engine::Color::Hex(0xFF8000));
  EXPECT_EQ(GetColorByCode(""), engine::Color());
  for (const char* bad : {"#FF8000", "FF80", "FF80G0"}) EXPECT_THROW(GetColorByCode(bad), std::invalid_argument) << bad;

  auto& button = engine::Scene::Interface().AddChild("Button").Add<engine::Button>();
  SetButtonColor(button, {0.5f, 0.25f, 0, 0.5f});
  EXPECT_EQ(button.normal.color->a, 0.5f);
  // The disabled shade is 0.8 and the pressed shade 1.2 times the colour, both opaque whatever
  // alpha was given.
  EXPECT_EQ(button.disabled.color, (engine::Color{0.4f, 0.2f, 0, 1}));
  EXPECT_EQ(button.pressed.color, (engine::Color{0.6f, 0.3f, 0, 1}));
}

TEST_F(UtilTest, ASpriteIsScaledFromItsNaturalSize) {
  auto& sprite = engine::Scene::Interface().AddChild("Icon").Add<engine::Sprite>();
  SetSpriteWithHeight(sprite, "TolToy-Share", 144);
  EXPECT_EQ(sprite.size.y * sprite.object().scale.y, 144);
  // After an empty name and then a zero scale, the sprite still has its former height.
  SetSpriteWithScale(sprite, "", 9);
  SetSpriteWithScale(sprite, "TolToy-Share", 0);
  EXPECT_EQ(sprite.size.y * sprite.object().scale.y, 144);
}

TEST_F(UtilTest, CoinsAreSpacedAlongTheArc) {
  // The count jumps exactly at 24: 23.99 still gives 9 coins, 24 gives 11.
  EXPECT_THAT(Select(std::vector{23.99f, 24.f, 26.f}, GetNumCoins), ElementsAre(9, 11, 13));
  EXPECT_EQ(GetIntervalLength(20, 10, 9.8f), 5);
  EXPECT_EQ(GetTrajectoryCoordinate(20, 20, 10, 10), engine::Vec2(20, 5));
}

}  // namespace
}  // namespace tollimo::Util
