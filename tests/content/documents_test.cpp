// Holds the built-in documents against each other and against the pictures, so that a dangling id or name fails here
// and not under a child's finger.

#include "framework/util/documents.h"

#include <numeric>
#include <set>

#include "content/collectible.h"
#include "content/content_test.h"
#include "content/daily_item.h"
#include "content/decorations.h"
#include "content/game_item.h"
#include "content/game_theme.h"
#include "content/outfit.h"
#include "content/question.h"
#include "content/rules/actions.h"
#include "content/rules/bubble_config.h"
#include "content/rules/ftue_steps.h"
#include "content/rules/game_settings.h"
#include "content/rules/local_notification_config.h"
#include "content/rules/player_levels.h"
#include "content/song.h"
#include "content/special_offer.h"
#include "content/spin_rewards.h"
#include "content/store.h"
#include "content/travel_location.h"
#include "content/video_config.h"
#include "engine/render/texture.h"
#include "framework/util/text.h"

namespace tollimo {

namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Each;
using testing::Ge;
using testing::Le;
using testing::SizeIs;
using DocumentsTest = ContentTest;

// A set drops repeats, so equal sizes mean that there were none. An empty list passes.
MATCHER(AreDistinct, "") { return std::set(arg.begin(), arg.end()).size() == arg.size(); }

// Requires exactly first, first + 1 and so on, in that order: CountFrom(1) accepts 1, 2, 3 but
// neither 1, 3 nor 2, 1. An empty list fails, unlike with Each, which accepts one.
MATCHER_P(CountFrom, first, "") {
  std::vector<int> numbers(arg.size());
  std::iota(numbers.begin(), numbers.end(), first);
  return !arg.empty() && arg == numbers;
}

std::string TypeOf(const std::string& id) {
  const auto element = GameElementManager::GetGameElementById(id);
  // An unknown id becomes a text that equals no type, so a comparison fails with the id in its
  // message.
  return element ? element->Type() : "no element " + id;
}

/// The list and the catalogue's elements of that type are the same ids.
template <class T>
void ExpectToBeAllOfType(const Models<T>& list, const std::string& type) {
  const auto elements =
      Util::FilterList(GameElementManager::GameElements(), [&](const auto& each) { return each->Type() == type; });
  // Works in both directions: an id missing from the list fails just as an extra one does, while
  // the order is left free.
  EXPECT_THAT(IdsOf(list), testing::UnorderedElementsAreArray(IdsOf(elements))) << type;
  EXPECT_THAT(Util::Select(list, &T::Name), AllOf(AreDistinct(), Each(testing::Ne("")))) << type;
}

/// Calls `visit(document, key, value)` for every value of every built-in document.
void VisitAll(const std::function<void(const std::string&, const std::string&, const Json&)>& visit) {
  for (const std::string& name : engine::Resources::Names("jsons", ".json")) {
    // A std::function, because a lambda held by auto could not name itself to recurse. Elements of
    // an array are visited under the array's own key, so for "it": ["IGF-001"] the id is reported
    // as a value of "it".
    const std::function<void(const std::string&, const Json&)> walk = [&](const std::string& key, const Json& value) {
      visit(name, key, value);
      for (const auto& [member, nested] : value.AsObject()) walk(member, nested);
      for (const Json& element : value.AsArray()) walk(key, element);
    };
    const JsonObject document = Util::DeSerializeJsonDocFromResource("jsons/" + name);
    // Each document is one object with a single member, and that member must be a list.
    EXPECT_TRUE(document.Count() == 1 && document.begin()->second.AsArray()) << name;
    walk("", document);
  }
}

TEST_F(DocumentsTest, EveryIdNamesAnElementAndEveryValueIsOfItsKind) {
  const auto flags = Util::Split("ic ia ie idr isans isact sckt swap iscust", ' ');
  const auto fractions = Util::Split("r g b x y Tempo pc percent gbm", ' ');
  VisitAll([&](const std::string& document, const std::string& key, const Json& value) {
    // Values that are not text become empty here and so never look like an id.
    const std::string text = value.AsString().value_or("");
    if (testing::Value(text, testing::MatchesRegex("I[A-Z][A-Z]-[0-9]+"))) {
      EXPECT_TRUE(GameElementManager::GetGameElementById(text)) << document << " names " << text;
    }
    // An equality, so it fails both for a flag key that holds something else and for a true or
    // false under any other key. The check for fractions goes one way only, since a whole number
    // may stand under those keys.
    EXPECT_EQ(value.Is<bool>(), Util::Contains(flags, key)) << document << " " << key;
    EXPECT_TRUE(!value.Is<double>() || Util::Contains(fractions, key)) << document << " " << key;
  });
  // Stricter than the pattern above, which takes any number of digits so that a mistyped reference
  // such as IGF-01 is still looked up and reported.
  EXPECT_THAT(IdsOf(GameElementManager::GameElements()),
              AllOf(AreDistinct(), Each(testing::MatchesRegex("I[A-Z]{2}-[0-9]{3}"))));
}

TEST_F(DocumentsTest, EveryPictureIsDrawn) {
  const auto keys = Util::Split("img thumb main_img icon_img ch it1 it2 bg over", ' ');
  std::vector<std::string> names;
  VisitAll([&](const std::string&, const std::string& key, const Json& value) {
    if (Util::Contains(keys, key) && value.ToString() != "") names.push_back(value.ToString());
  });
  // Icing needs a second picture whose name is built from the first and appears in no document, so
  // the walk above cannot find it.
  for (const auto& icing : CakeDecorationManager::IcingItems()) names.push_back(icing->IconImage() + "_overlay");
  // Keeps the names for which there is no texture, so a failure lists each missing picture once.
  EXPECT_THAT(Util::FilterList(Util::UniqueList(names), std::not_fn(&engine::Texture::Named)), testing::IsEmpty());
  EXPECT_THAT(Util::Select(DailyItemManager::AllDailyItems(), &DailyItem::Image), AreDistinct());
}

TEST_F(DocumentsTest, EachListMatchesItsElementsAndIsPricedInWhatItCanCharge) {
  const auto items = DailyItemManager::AllDailyItems();
  const auto outfits = WardRobeManager::AllOutfits();
  const auto themes = GameThemeManager::AllGameThemes();
  const auto places = TravelLocationManager::AllTravelLocations();
  ExpectToBeAllOfType(items, GameElementType::DailyUseItem);
  ExpectToBeAllOfType(outfits, GameElementType::Outfit);
  ExpectToBeAllOfType(themes, GameElementType::Theme);
  ExpectToBeAllOfType(places, GameElementType::Travel);
  ExpectToBeAllOfType(CollectibleManager::AllCollectibles(), GameElementType::Collectible);
  // The save lists the names of owned outfits and themes joined with commas.
  EXPECT_THAT(Util::Select(outfits, &Outfit::Name), Each(testing::Not(testing::HasSubstr(","))));
  EXPECT_THAT(Util::Select(themes, &GameTheme::Name), Each(testing::Not(testing::HasSubstr(","))));

  EXPECT_THAT(Util::Select(items, &DailyItem::CurrencyTypeStr), Each(AnyOf("coins", "ladoos")));
  EXPECT_THAT(Util::Select(themes, &GameTheme::CurrencyTypeStr), Each(AnyOf("coins", "ladoos")));
  EXPECT_THAT(Util::Select(places, &TravelLocation::CurrencyTypeStr), Each("coins"));
  EXPECT_THAT(WardRobeManager::OutfitsUnlockedWithFB(), SizeIs(1));
  // Each collectible must be the price of at least one outfit. The two are matched by picture: the
  // outfit's currency image is the collectible's own image.
  for (const auto& kind : CollectibleManager::AllCollectibles()) {
    EXPECT_TRUE(Util::Any(outfits, [&](const auto& outfit) { return outfit->CurrencyImage() == kind->Image(); }))
        << kind->Id() << " buys nothing";
  }
  for (const auto& outfit : outfits) EXPECT_TRUE(Store::GetStoreItemById(outfit->Id())) << outfit->Id();

  // The code picks songs, poses and neighbours by these numbers.
  EXPECT_THAT(Util::Select(DailyItemManager::AllDanceItems(), &DailyItem::SortId), AllOf(CountFrom(0), SizeIs(8)));
  // Outfits and themes count from 1, whereas the dances above count from 0.
  EXPECT_THAT(Util::Select(outfits, &Outfit::Sequence), CountFrom(1));
  EXPECT_THAT(Util::Select(themes, &GameTheme::SortId), CountFrom(1));
  EXPECT_THAT(Util::Select(places, &TravelLocation::ShortName), testing::ElementsAre("TJ", "ET", "TP", "EG"));
}

TEST_F(DocumentsTest, EveryItemServesANeed) {
  for (const auto& item : DailyItemManager::AllDailyItems()) {
    SCOPED_TRACE(item->Id());
    const auto effect = ActionsManager::GetActionItem(item->Action(), item->Id());
    ASSERT_TRUE(effect);
    const bool isCare = item->ItemType() == ItemTypes::Food || item->ItemType() == ItemTypes::Bath;
    // This and the next two checks compare truths, so each rule holds both ways. Only food and
    // bath items have a used event, only play costs energy, and everything except play fills a
    // meter.
    EXPECT_EQ(DailyItemManager::GetUsedEventForItem(item) != "", isCare);
    EXPECT_EQ(item->Energy() < 0, item->Action() == "play");
    EXPECT_EQ(effect->MeterFillAmount() > 0, item->Action() != "play");
  }
  for (const char* name : {"feed", "clean", "sleep", "play"}) {
    const auto action = ActionsManager::GetActionByName(name);
    EXPECT_TRUE(action && action->MeterDecreaseTime() >= 1 && action->MeterDecreaseAmt() >= 1) << name;
  }
  EXPECT_GT(ActionsManager::GetActionByName("sleep")->MeterIncreaseTime(), 0);
  EXPECT_TRUE(ActionsManager::GetActionItem("sleep", ActionItemIds::Sleep));
  for (const char* id : {"IGP-001", "IGP-002", "IEP-107", "IEP-108", "IEP-109"}) {
    ASSERT_TRUE(ActionsManager::GetActionItem("play", id)) << id;
  }
  // The count also rises on leaving the living room, so with an odd limit the punch box may never be seen.
  EXPECT_EQ(ActionsManager::GetActionItem("play", DailyItemTypes::PunchBox)->ShowCheck() % 2, 0);
}

TEST_F(DocumentsTest, LevelsHaveNoGaps) {
  const auto levels = PlayerLevelManager::Levels();
  EXPECT_THAT(Util::Select(levels, &PlayerLevelInfo::Level), AllOf(CountFrom(1), SizeIs(Ge(20u))));
  // The experience at which the next level must begin. If one level ends at 99, the next has to
  // start at 100, so there is neither a gap nor an overlap.
  int next = 0;
  for (const auto& level : levels) {
    SCOPED_TRACE(level->Level());
    EXPECT_EQ(level->MinimumXP(), next);
    EXPECT_GT(level->MaximumXP(), next);
    EXPECT_GT(level->MaximumEnergy(), 0);
    // An id that names no element fails here too, since TypeOf then returns a text that is no
    // type.
    EXPECT_THAT(Util::Select(level->UnlockChars(), TypeOf), Each(GameElementType::Outfit));
    next = level->MaximumXP() + 1;
  }
}

TEST_F(DocumentsTest, ANewPlayerLevelsUpSoonAndPlaysForAQuarterOfAnHour) {
  // Filling the two empty meters is enough, even with the items that earn least for what they fill.
  int experience = 0;
  for (const char* need : {"feed", "clean"}) {
    const auto earned = Util::Select(ActionsManager::GetActionByName(need)->Items(), [](const auto& item) {
      // For whole numbers this is 100 divided by the fill, rounded up, times the experience of one
      // use. A fill of 40 gives 99 / 40 + 1 = 3 uses, and a fill of 25 gives 4.
      return (99 / item->MeterFillAmount() + 1) * item->XPAddAmt();
    });
    experience += *std::min_element(earned.begin(), earned.end());
  }
  EXPECT_TRUE(PlayerLevelManager::HasLeveledUp(0, experience)) << experience;

  // Toys, dances or rhymes back to back, each lasting so many seconds, without a single meal.
  const std::pair<const char*, int> pastimes[] = {{"IEP-102", 6}, {"IEP-103", 8}, {"IEP-001", 20}, {"IEP-302", 29}};
  for (const auto& [id, seconds] : pastimes) {
    // The division comes first and drops the remainder, so it counts whole rounds in 900 seconds:
    // 150 of 6 seconds, 112 of 8, 45 of 20 and 31 of 29. The item's energy is negative, so the sum
    // is what is left after the last round.
    EXPECT_GE(PlayerProfile::Energy() + 15 * 60 / seconds * DailyItemManager::GetDailyItem(id)->Energy(), 0) << id;
  }
}

TEST_F(DocumentsTest, EveryBoxHasPrizesThatCanBeGranted) {
  // Gathers the box type of every travel location and adds the three that belong to no place, so a
  // new location without a prize table fails here.
  auto types = Util::Select(TravelLocationManager::AllTravelLocations(), &TravelLocation::MysteryBoxType);
  types.insert(types.end(), {SpinConfigTypes::Free, SpinConfigTypes::Silver, SpinConfigTypes::Ad});
  for (const auto& type : types) EXPECT_TRUE(SpinRewardsManager::GetSpinConfigByType(type)) << type;
  // The fallback ids are fixed in code, so nothing else in the documents would show that one of
  // them had gone.
  EXPECT_THAT(SpinRewardsManager::GetSpinRewardItemsByIds(SpinRewardsManager::FALLBACK_SPIN_ITEMS),
              Each(testing::NotNull()));

  for (const auto& table : SpinRewardsManager::Instance().Items()) {
    SCOPED_TRACE(table->Id());
    EXPECT_THAT(IdsOf(table->RewardItems()), AllOf(AreDistinct(), SizeIs(Ge(1u))));
    for (const auto& prize : table->RewardItems()) {
      // The label shows the element's value, so any other quantity would pay something else than it says.
      EXPECT_TRUE(prize->Quantity() == 1 && prize->TotalValue() >= 1 && prize->Probability() > 0) << prize->Id();
      EXPECT_THAT(prize->Type(), AnyOf("coins", "ladoos", "collectible", "item", "character"));
      // The box of this type is held to a narrower choice: coins, or elements whose id begins with
      // IGF-.
      if (table->Type() == SpinConfigTypes::Ad) {
        EXPECT_TRUE(prize->Type() == GameElementType::Coin || prize->Id().starts_with("IGF-")) << prize->Id();
      }
    }
  }
}

TEST_F(DocumentsTest, OffersSellOutfitsAndThemesWithinADay) {
  for (const auto& offer : SpecialOfferManager::AllOffers()) {
    SCOPED_TRACE(offer->Id());
    EXPECT_THAT(offer->CurrencyCode(), AnyOf("coins", "ladoos"));
    EXPECT_THAT(offer->ContentType(), AnyOf("character", "theme"));
    // The template's name is built from the content type, so "theme" must come with "offer_theme".
    EXPECT_EQ(offer->ComposableOfferTemplate(), "offer_" + offer->ContentType());
    // 86399 is one second short of a full day of 86400.
    EXPECT_THAT(offer->TimeLeftInSeconds(), AllOf(Ge(1), Le(86399)));
    for (const auto& item : Util::SelectMany(offer->Contents(), &SpecialOfferContent::ContentItems)) {
      // The type written in the offer must agree with the catalogue's type for the same id, and an
      // unknown id cannot agree.
      EXPECT_EQ(item->Type(), TypeOf(item->Id()));
    }
  }
}

TEST_F(DocumentsTest, ActivitiesFitTheirTraysAndKeyboards) {
  // The number is the most pieces that a kind may have. Only the first pair needs its type spelled
  // out; the others take it from there.
  for (const auto& [type, room] : {std::pair{"cake", 4u}, {"icing", 6u}, {"topping", 6u}, {"center", 4u}}) {
    EXPECT_THAT(CakeDecorationManager::OfType(type), SizeIs(AllOf(Ge(1u), Le(room)))) << type;
  }
  for (const char* type : {"topper", "ball", "bell", "splchar", "gift", "light"}) {
    EXPECT_THAT(TreeDecorationManager::OfType(type), SizeIs(AllOf(Ge(1u), Le(5u)))) << type;
  }

  EXPECT_THAT(IdsOf(QuestionManager::AllQuestions()), AllOf(AreDistinct(), SizeIs(Ge(5u))));
  for (const auto& question : QuestionManager::AllQuestions()) {
    // CorrectAnswer takes the first option marked right, so a second one would be treated as
    // wrong.
    EXPECT_EQ(Util::Count(question->Options(), &QuestionOption::IsAnswer), 1) << question->Id();
    EXPECT_THAT(Util::Select(question->Options(), &QuestionOption::Image), AllOf(AreDistinct(), SizeIs(Le(3u))));
  }

  const auto songs = SongManager::AllSongs();
  const auto keys = Util::Split("X C CS D DS E F FS G GS A AS B C2 D2 E2 F2", ' ');
  // Compares the order as well as the ids, so songs and music items must line up one to one.
  EXPECT_EQ(IdsOf(songs), IdsOf(DailyItemManager::AllMusicItems()));
  for (const auto& song : songs) {
    EXPECT_THAT(Util::Select(song->SongNotes(), &SongNote::Key), Each(testing::AnyOfArray(keys))) << song->Id();
    // The keys stay lit by the first song's tempo, whichever is playing.
    EXPECT_NEAR(song->Tempo(), songs[0]->Tempo(), 0.05) << song->Id();
  }
  // Eight different ids that all fit a pattern with eight possible endings must be exactly IEP-110
  // to IEP-117.
  EXPECT_THAT(IdsOf(GameItemManager::AllGameItems()),
              AllOf(AreDistinct(), SizeIs(8), Each(testing::MatchesRegex("IEP-11[0-7]"))));
}

TEST_F(DocumentsTest, TheTutorialAndTheSuggestionsCanBeFollowed) {
  // The locks differ while the tutorial runs, and the check on the items below has to see them as
  // a new player would.
  PlayerProfile::SetShouldShowTutorial(true);
  std::vector<std::string> steps;
  for (const auto& step : FTUEStepManager::AllFTUESteps()) {
    // Joins a step's four values into one text, so a single comparison covers the number, order
    // and content of all steps.
    steps.push_back(
        Util::Format("{0} {1} {2} {3}", step->Sequence(), step->Action(), step->Room(), step->SubSteps().Count()));
    for (const auto& part : step->SubSteps()) {
      const auto item = DailyItemManager::GetDailyItem(part->ItemId());
      // A sub-step may name something that is no daily item, but an item it does name must be open
      // during the tutorial.
      EXPECT_TRUE(!item || item->IsUnlocked()) << part->ItemId();
    }
  }
  // The rooms advance the tutorial by exactly these actions and numbers of sub-steps.
  EXPECT_THAT(steps, testing::ElementsAre("1 play LivingRoom 0", "2 feed Kitchen 1", "3 clean Washroom 1",
                                          "4 sleep Bedroom 1", "5 play Nursery 1", "6 play MusicRoom 2"));

  const auto categories = BubbleConfigManager::AllCategories();
  // Must stop the test on failure: CountFrom rejects an empty list, and the last category is read
  // next.
  ASSERT_THAT(Util::Select(categories, &BubbleCategory::Sort), CountFrom(1));
  // Any other last category can leave the walk stuck on it.
  EXPECT_EQ(categories.back()->Type(), CategoryTypes::Sleep);
  const std::map<std::string, std::string> elementTypes = {
      {"travel", "travel"}, {"theme", "theme"}, {"costume", "character"}};
  for (const auto& category : categories) {
    const auto type = elementTypes.find(category->Type());
    // Categories outside the map must list plain items. A category that lists nothing passes, as
    // Each accepts an empty list.
    EXPECT_THAT(Util::Select(category->Items(), TypeOf), Each(type != elementTypes.end() ? type->second : "item"));
  }
}

TEST_F(DocumentsTest, ValuesWithoutADefaultArePresent) {
  const auto settings = GameSettingsManager::ConfigDetails();
  // Stops here if either is missing, because the lines below read through both pointers.
  ASSERT_TRUE(settings && settings->GetRoomSettings("Kitchen"));
  EXPECT_LT(settings->GetRoomSettings("Kitchen")->CleanAddAmt(), 0);
  EXPECT_LT(settings->PlaylistEnergy(), 0);
  EXPECT_GT(settings->GoldenBatteryMultiplier(), 1);
  EXPECT_TRUE(VideoPopupManager::CoinConfig() && VideoPopupManager::EnergyConfig());
  for (const char* type : {"eat", "clean", "sleep", "energy", "mysterybox"}) {
    const auto reminder = LocalNotifcationConfig::GetConfigItemByType(type);
    // The reminder is tested first, so a missing type fails by name and is not read through. 3600
    // seconds keeps each reminder at least an hour away.
    EXPECT_TRUE(reminder && reminder->TimeInSeconds() >= 3600 && reminder->RandomTextOption() != "") << type;
  }
  // A network outside the two groups counts as ready, yet never shows an ad or calls back.
  for (const Json& row : Util::DeSerializeJsonDocFromResource("jsons/adsettings")["adsettings"].AsArray()) {
    // Prints the whole row on failure, since the group number alone would not tell which entry is
    // wrong.
    EXPECT_THAT(row["grp"].AsInt(), AnyOf(1, 2)) << row.Serialize();
  }
}

}  // namespace

}  // namespace tollimo
