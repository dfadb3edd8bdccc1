#include "engine/render/widget.h"
#include "shell/shell_test.h"
#include "ui/song_store/song_store_type.h"

namespace tollimo {
namespace {

using engine::Rect;

class SongStoreTest : public ShellTest {
 protected:
  SongStoreTest() { LaunchAtHome(); }

  static void Open(SongStoreType type) {
    House().ShowMusicStore(type);
    pilot::Wait(0.6);
  }

  /// Where a part of the popup is drawn, in screen pixels.
  static Rect Drawn(const std::string& part) {
    const auto object = pilot::Find("MusicStorePopup/" + part);
    return object->ScreenRect(object->Get<engine::Widget>()->Bounds());
  }

  static void ExpectSame(const Rect& actual, const Rect& expected, const std::string& part) {
    for (int axis : {0, 1}) {
      EXPECT_NEAR(actual.min[axis], expected.min[axis], 0.5f) << part;
      EXPECT_NEAR(actual.max[axis], expected.max[axis], 0.5f) << part;
    }
  }
};

// The popup serves both lists: eight dances, which scroll, and three tunes, which do not.
TEST_F(SongStoreTest, TheTunesCloseThePopupUpAroundThemAndTheDancesHaveTheirWholeWellBack) {
  Open(SongStoreType::DanceMusic);
  std::map<std::string, Rect> dances;
  for (const char* part : {"Panel", "Well", "HeaderRibbon", "CloseButton"}) dances[part] = Drawn(part);
  EXPECT_LT(pilot::Find("MusicStorePopup/005")->ScreenClip().Intersection(Drawn("005")).Size().y,
            Drawn("005").Size().y / 2)
      << "the fifth dance only shows that the list goes on";

  Open(SongStoreType::SongNote);
  const Rect well = Drawn("Well"), first = Drawn("001"), last = Drawn("003");
  EXPECT_TRUE(pilot::CanTap("MusicStorePopup/001") && pilot::CanTap("MusicStorePopup/003"));
  EXPECT_NEAR(well.max.y - first.max.y, last.min.y - well.min.y, 1)
      << "as much well under the last tune as over the first";
  EXPECT_NEAR(Drawn("Panel").min.y - well.min.y, dances["Panel"].min.y - dances["Well"].min.y, 0.5f)
      << "the panel's rim under the well is as wide as ever";
  // What stays up top is where the longer list has it, so that the close button keeps its place.
  for (const char* part : {"HeaderRibbon", "CloseButton"}) ExpectSame(Drawn(part), dances[part], part);
  EXPECT_NEAR(Drawn("Panel").max.y, dances["Panel"].max.y, 0.5f);

  pilot::Drag("MusicStorePopup/002", {0, 300});
  pilot::Wait(1);
  ExpectSame(Drawn("003"), last, "a list that fits stays put under a finger");

  Open(SongStoreType::DanceMusic);
  for (const auto& [part, rect] : dances) ExpectSame(Drawn(part), rect, part);
}

}  // namespace
}  // namespace tollimo
