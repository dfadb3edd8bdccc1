/*
 * Checks that pictures the game asks for by name lie in the atlas it takes them from. The first
 * test gathers names from the game's content and looks them up in the atlases of the registry. The
 * second has the thought bubble and the energy bar show things, then searches the log for sprites
 * whose atlas lacked the picture. The fixture launches the game at home first, because the
 * registry and the popups are reached through global instances.
 */
#include "shell/assets/asset_manager.h"

#include <algorithm>
#include <sstream>

#include "character/hud/energy_bar_script.h"
#include "character/suggestions/thought_bubble_script.h"
#include "content/daily_item.h"
#include "content/decorations.h"
#include "content/game_theme.h"
#include "content/outfit.h"
#include "content/travel_location.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "shell/shell_test.h"
#include "ui/popup_manager/popup_manager.h"

namespace tollimo {
namespace {

using engine::Atlas;

class AssetManagerTest : public ShellTest {
 protected:
  AssetManagerTest() { LaunchAtHome(); }

  static AssetManager& Assets() { return *AssetManager::instance; }

  static std::vector<std::string> ImagesOf(const Models<DailyItem>& items) {
    std::vector<std::string> images;
    for (const auto& item : items) images.push_back(item->Image());
    return images;
  }

  /// The lines in which a sprite was given a picture from an atlas that does not hold it.
  std::vector<std::string> Misplaced() const {
    std::vector<std::string> lines;
    std::istringstream log(LogText());
    for (std::string line; std::getline(log, line);) {
      // This matches the wording of the log message. If that wording changes, the list stays empty
      // and the test passes without checking anything, so change both together.
      if (line.find("\" is not in ") != std::string::npos) lines.push_back(line);
    }
    return lines;
  }
};

TEST_F(AssetManagerTest, EachAtlasOfTheRegistryIsPackedAndHoldsThePicturesThatTheGameTakesFromIt) {
  std::vector<std::string> rhymes, lessons = ImagesOf(DailyItemManager::AllLearnItems());
  std::vector<std::string> outfit_rhymes, themes, places, outfits;
  // Ids are compared as text, which keeps the order of the numbers as long as they have three
  // digits. IEP-311 to IEP-317 are looked up with the outfits in CharacterAtlas, the other rhymes
  // in BathroomAtlas.
  for (const auto& rhyme : DailyItemManager::AllNurseryItems()) {
    (rhyme->Id() >= "IEP-311" && rhyme->Id() <= "IEP-317" ? outfit_rhymes : rhymes).push_back(rhyme->Image());
  }
  for (const auto& place : TravelLocationManager::AllTravelLocations()) places.push_back(place->ThumbImage());
  for (const auto& theme : GameThemeManager::AllGameThemes()) {
    // A theme that is also a travel location is left out; the pictures of places are looked up in
    // DownloadAtlas instead.
    if (!TravelLocationManager::GetTravelLocation(theme->Id())) themes.push_back(theme->ThumbImage());
  }
  for (const auto& outfit : WardRobeManager::AllOutfits()) outfits.push_back(outfit->Image());
  // The decorating trays' buttons.
  std::vector<std::string> cakes, trees;
  for (const auto& piece : CakeDecorationManager::CakeItems()) cakes.push_back(piece->IconImage());
  for (const auto& piece : TreeDecorationManager::BallItems()) trees.push_back(piece->IconImage());

  // Pictures stay in separate groups so that an empty list cannot hide behind a full one: each
  // group is checked for being empty.
  const struct {
    const char* name;
    const Atlas& atlas;
    std::vector<std::vector<std::string>> pictures;
  } cases[] = {
      {"CharacterAtlas", Assets().CharacterAtlas, {outfits, outfit_rhymes}},
      {"CommonAtlas",
       Assets().CommonAtlas,
       {{"Coin_icon", "Coin heap_button", "Laddoo_icon", "Football icon", "Icon_Whistle", "Collectible_SantaHat"}}},
      {"ItemAtlas",
       Assets().ItemAtlas,
       {ImagesOf(DailyItemManager::AllFoodItems()), ImagesOf(DailyItemManager::AllBathItems())}},
      {"InstrumentAtlas",
       Assets().InstrumentAtlas,
       {ImagesOf(DailyItemManager::AllMusicItems()),
        {"CricketSpeaker", "RoyalSpeaker", "Ipod", "goldenBolt", "Energy icon_Gold filler strip", "Bubble_Freecoins",
         "Bubble_Freeenergy", "BGXylophone", "dog1", "kitty1", "Frog1", "duck", "Icon_PunchBox", "Icon_Birthday"}}},
      {"BathroomAtlas", Assets().BathroomAtlas, {rhymes, lessons, themes, {"sheepIcon"}}},
      {"TextureAtlas", Assets().TextureAtlas, {{"Tollimo sleeping", "MysteryBox", "Speaker"}}},
      {"DownloadAtlas", Assets().DownloadAtlas, {places}},
      {"BirthdayAtlas", Assets().BirthdayAtlas, {cakes}},
      {"ChristmasAtlas", Assets().ChristmasAtlas, {trees}},
      {"RepublicAtlas", Assets().RepublicAtlas, {{"Quiz_Apple"}}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(each.atlas.Name(), each.name);
    // A failed ASSERT ends the whole test, so later atlases go unchecked, whereas a failed EXPECT
    // moves on to the next picture.
    ASSERT_GT(each.atlas.Pages(), 0);
    for (const auto& group : each.pictures) {
      EXPECT_FALSE(group.empty());
      for (const std::string& picture : group) {
        const auto texture = engine::Texture::Named(picture);
        // The texture is used right below, so a missing one has to stop the test here.
        ASSERT_TRUE(texture) << picture;
        // One too large for a page, such as an outfit's portrait, stays alone.
        if (texture->Page()) {
          EXPECT_TRUE(each.atlas.Holds(picture)) << picture;
        }
      }
    }
    // Every page is small enough for a phone's browser to take at once.
    for (const std::string& picture : each.atlas.Pictures()) {
      const auto page = engine::Texture::Named(picture)->Page()->Pixels();
      ASSERT_TRUE(page);
      // The longer side counts: 512 by 256 passes, 256 by 1024 does not.
      EXPECT_LE(std::max(page->width, page->height), 512) << picture;
    }
  }
}

TEST_F(AssetManagerTest, TheSuggestionsAndTheGoldenBarFindTheirPicturesInTheAtlasesTheyTakeThemFrom) {
  ThoughtBubbleScript& bubble = *PopupManager::Instance->ThoughtBubble;
  // The toy sprite counts while it is active, the item sprite otherwise.
  const auto shown = [&] {
    return bubble.ToySprite->ActiveSelf() ? bubble.ToySprite->Picture() : bubble.ItemSprite->Picture();
  };
  bubble.ShowSleep();
  EXPECT_EQ(shown(), "Tollimo sleeping");
  // These calls have no check of their own; a picture missing from its atlas shows up in the log,
  // which is read at the end.
  bubble.ShowMysteryBox();
  bubble.ShowVideo(true);
  bubble.ShowVideo(false);
  for (const char* id : {"IGF-001", "IGF-008", "IEP-004", "IEP-201", "IEP-301", "IEP-305", "IEP-108", "IEP-103"}) {
    bubble.Show(DailyItemManager::GetDailyItem(id));
    EXPECT_FALSE(shown().empty()) << id;
  }
  // The same item is shown under each theme, so a picture that depends on the theme is looked up
  // too.
  for (const char* theme : {"IET-001", "IET-003", "IET-004"}) {
    PlayerProfile::SetCurrentThemeId(theme);
    bubble.Show(DailyItemManager::GetDailyItem("IEP-004"));
  }
  bubble.Show(GameThemeManager::GetGameTheme("IET-002"));
  // back() here and front() below need lists that are not empty, which the test above checks for
  // outfits and places.
  bubble.Show(WardRobeManager::AllOutfits().back());
  bubble.Show(TravelLocationManager::AllTravelLocations().front());
  RunFrames(2);
  // The golden bar comes last but still before the log is read, so its pictures are covered by the
  // same check.
  engine::Scene::Interface().GetInChildren<EnergyBarScript>()->ChangeToGoldenBar();
  EXPECT_THAT(Misplaced(), testing::IsEmpty());
}

}  // namespace
}  // namespace tollimo
