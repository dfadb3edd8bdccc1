/*
 * Plays the game through its test pilot and checks what the thought bubble offers, when it stays
 * away and where a tap on it leads. A test that needs its own categories or meters sets them
 * before Launch, then changes the scene, the room or the time and reads the bubble as one string.
 * That string is an id such as IGF-001 or a type such as Sleep, and it is empty when no bubble is
 * active. The needs tests run on the same fixture under another name and check how suggestions
 * take turns with the poses that show hunger, dirt and tiredness.
 */
#include "character/character_test.h"
#include "character/suggestions/thought_bubble_handler.h"
#include "character/suggestions/thought_bubble_script.h"
#include "content/daily_item.h"
#include "content/game_theme.h"
#include "content/outfit.h"
#include "content/travel_location.h"
#include "engine/time/clock.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "ui/popup_manager/popup_manager.h"
#include "ui/popup_manager/video_offer.h"

namespace tollimo {
namespace {

class Suggestions : public CharacterTest {
 protected:
  // Sets the box's time to the present, so no box is due unless a test sets an early time such as
  // 1.
  Suggestions() { PlayerProfile::SetMysteryBoxTime(static_cast<int>(Util::CurrentUTCTimestamp())); }

  static void UseCategories(const std::string& categories) {
    Sync("bubbleconfig", R"({"disp": 1000, "wait": 6, "categories": [)" + categories + "]}");
  }
  static ThoughtBubbleScript& Bubble() { return *PopupManager::Instance->ThoughtBubble; }
  /// The id or the type of what the bubble holds; empty without a bubble.
  static std::string Thought() {
    if (!Bubble().ActiveSelf()) return "";
    if (Bubble().type == "item") return Bubble().Item->Id();
    // Kinds without an id of their own answer with the type itself, such as "Sleep" or "MYB" in
    // the expectations below.
    return Bubble().type == "travel" || Bubble().type == "theme" || Bubble().type == "character" ? Bubble().itemId
                                                                                                 : Bubble().type;
  }
  // Closes the bubble before the reset, so whatever is read two frames later came after it and is
  // not a leftover.
  static std::string NextThought() {
    Boy().ChangeScene();
    RunFrames(2);
    Bubble().CloseBubble();
    ThoughtBubbleHandler::instance->ResetCanAnimate();
    RunFrames(2);
    return Thought();
  }
};

TEST_F(Suggestions, TheWalkGoesThroughTheCategoriesByTheirCountsAndStartsOver) {
  // Clean is passed over because its meter, 0.9, is above its percent of 0.5, and juggling because
  // it is no known type. Eat appears twice for its count of 2, and theme and costume each pass
  // over their first id.
  UseCategories(R"({"sort": 1, "tp": "clean", "shwcnt": 1, "percent": 0.5, "it": ["IGF-007"]},
                   {"sort": 2, "tp": "eat", "shwcnt": 2, "percent": 0.5, "it": ["IGF-001"]},
                   {"sort": 3, "tp": "juggling", "shwcnt": 1},
                   {"sort": 4, "tp": "toy", "shwcnt": 1, "it": ["IEP-102", "IEP-105"]},
                   {"sort": 5, "tp": "travel", "shwcnt": 1, "it": ["IET-101"]},
                   {"sort": 6, "tp": "theme", "shwcnt": 1, "it": ["IET-001", "IET-003"]},
                   {"sort": 7, "tp": "costume", "shwcnt": 1, "it": ["IGC-001", "IGC-002"]},
                   {"sort": 8, "tp": "sleep", "shwcnt": 1, "percent": 0.5})");
  StoreMeters(0.3f, 0.9f, 0.3f);
  PlayerProfile::SetCoins(10000);
  // 99 lies beyond the eight categories, so the walk has to begin again from the first.
  PlayerProfile::SetCurrentCategory(99);
  Launch();
  for (const char* expected : {"IGF-001", "IGF-001", "IEP-102", "IET-101", "IET-003", "IGC-002", "Sleep"}) {
    EXPECT_EQ(NextThought(), expected);
  }
  EXPECT_EQ(PlayerProfile::CurrentCategory(), 1);
  // The numbers fit 1000 for "disp" times a percent of 0.5, plus 6 for "wait".
  EXPECT_EQ(ThoughtBubbleHandler::instance->SuggestionTimeInterval, 506);
}

TEST_F(Suggestions, WithNothingAffordableADueBoxIsOfferedInItsPlace) {
  UseCategories(R"({"sort": 1, "tp": "dance", "shwcnt": 1, "it": ["IEP-004"]}, {"sort": 2, "tp": "sleep"})");
  Launch();
  PlayerProfile::SetEnergy(0);
  PlayerProfile::SetMysteryBoxTime(1);
  EXPECT_EQ(NextThought(), "MYB");
  EXPECT_EQ(PlayerProfile::CurrentCategory(), 1);
  // The box stands in for a suggestion without counting as one, so the walk stays at category 1
  // with nothing shown.
  EXPECT_EQ(ThoughtBubbleHandler::instance->numShown, 0);

  // With the box no longer due either, the bubble stays away instead of showing what the child has
  // no energy for.
  PlayerProfile::SetMysteryBoxTime(static_cast<int>(Util::CurrentUTCTimestamp()));
  engine::Clock::Skip(61);  // The offer of a video has run out too.
  EXPECT_EQ(NextThought(), "");
}

TEST_F(Suggestions, NoneComesWhileTheChildIsBusy) {
  Launch();
  GoTo(RoomNames::Nursery);
  EXPECT_EQ(NextThought(), "");
  GoTo(RoomNames::Default);
  Boy().Dance();
  EXPECT_EQ(NextThought(), "");
  Boy().StopDance();
  // Proves that the empty answers before it came from the room and the dance. It also leaves a
  // bubble open, which the cut scene must then remove.
  EXPECT_NE(NextThought(), "");
  CutSceneManager::instance->PlayCutScene(CutSceneType::Punched);
  EXPECT_EQ(Thought(), "");
  EXPECT_EQ(NextThought(), "");
}

TEST_F(Suggestions, ABubbleShownAgainGetsItsWholeTime) {
  UseCategories(R"({"sort": 1, "tp": "sleep"})");
  Launch();
  Bubble().ShowSleep();
  pilot::Wait(6.45);  // It has begun to shrink.
  Bubble().ShowMysteryBox();
  // This is 12.45 seconds after the first bubble but only 6 after the second, so a time left over
  // from the first would already have hidden it.
  pilot::Wait(6);
  EXPECT_TRUE(pilot::Visible("ThoughtBubble/ToySprite"));
  pilot::Wait(1);
  EXPECT_EQ(Thought(), "");
}

TEST_F(Suggestions, TheBubbleIsNeverSeenWithoutItsPicture) {
  UseCategories(R"({"sort": 1, "tp": "sleep"})");
  Launch();
  Bubble().ShowSleep();
  int frames = 0;
  // Grown, shown for its time, and shrunk away.
  while (pilot::Visible("ThoughtBubble") && frames++ < 60 * 10) {
    // Below this scale the bubble is too small for a missing picture to matter, so the check
    // covers only the rest of its growth and shrinking.
    if (Bubble().Bubble->scale.x > 0.05f) {
      ASSERT_TRUE(pilot::Visible("ThoughtBubble/ToySprite")) << frames;
    }
    pilot::Wait(pilot::kFrameSeconds);
  }
  // More than 120 frames shows that the bubble really stayed, and its being hidden afterwards
  // shows that the loop did not merely stop at its limit of 600.
  EXPECT_GT(frames, 60 * 2);
  EXPECT_FALSE(pilot::Visible("ThoughtBubble"));
}

TEST_F(Suggestions, EveryKindShowsItsPictureAndATapLeadsToTheThing) {
  Launch();
  using Check = std::function<bool()>;
  const auto item = [](const char* id) { return [id] { Bubble().Show(DailyItemManager::GetDailyItem(id)); }; };
  const auto shows = [](const char* name) { return [name] { return pilot::Visible(name); }; };
  const auto centres = [](const char* id) { return [id] { return pilot::CanTap(id); }; };
  const Check playsScene = [] { return CutSceneManager::instance->IsPlaying(); };
  const Check playsSong = [] { return Pose().ends_with("Song"); };
  using enum RoomNames;
  // `reported` is the ITEM value of the tap event, which can differ from what is shown: IEP-108
  // reports "Punchbox". For sleep it is empty, which also matches when no event is published.
  const struct {
    std::function<void()> show;
    RoomNames room;
    std::string reported;
    Check arrived;
  } cases[] = {
      {item("IGF-012"), Kitchen, "IGF-012", playsScene},
      {item("IGF-008"), Washroom, "IGF-008", playsScene},
      {item("IEP-004"), Default, "IEP-004", [] { return Boy().isDancing; }},
      {item("IEP-102"), Default, "IEP-102", playsScene},
      {item("IEP-108"), Default, "Punchbox", playsScene},
      {item("IEP-111"), Birthday, "IEP-111", shows("PartyHat")},
      {item("IEP-112"), PlayGround, "IEP-112", shows("BallGameHUD")},
      {item("IEP-201"), MusicRoom, "IEP-201", playsSong},
      {item("IEP-202"), MusicRoom, "IEP-202", playsSong},
      {item("IEP-302"), Nursery, "IEP-302", playsScene},
      {item("IEP-305"), Nursery, "IEP-305", playsScene},
      {[] { Bubble().Show(GameThemeManager::GetGameTheme("IET-003")); }, Wardrobe, "IET-003", centres("IET-003")},
      {[] { Bubble().Show(WardRobeManager::GetOutfitById("IGC-007")); }, Wardrobe, "IGC-007", centres("IGC-007")},
      {[] { Bubble().Show(TravelLocationManager::GetTravelLocation("IET-102")); }, Travel, "IET-102",
       [] { return GameSceneManager::Instance->CurrentLocation->Id() == "IET-102"; }},
      {[] { Bubble().ShowSleep(); }, Bedroom, "", shows("LampToggle")},
      {[] { Bubble().ShowMysteryBox(); }, Default, "Mysterybox", shows("MysteryBoxSelectPanel")},
  };
  for (const auto& [show, room, reported, arrived] : cases) {
    SCOPED_TRACE(reported);
    // Each case starts from the living room with full energy, so it depends neither on where the
    // last one led nor on what it cost.
    GameSceneManager::Instance->GoToRoom("LivingRoom");
    PlayerProfile::SetEnergy(100);
    pilot::Wait(1);
    published.clear();
    show();
    pilot::Wait(0.6);
    EXPECT_NE(pilot::Picture(room == Kitchen ? "ThoughtBubble/ItemSprite" : "ThoughtBubble/ToySprite"), "");
    pilot::Tap("ThoughtBubble");
    pilot::Wait(1.5);
    EXPECT_EQ(GameSceneManager::Instance->CurrentRoom, room);
    EXPECT_TRUE(arrived());
    const auto& taps = published["//app/thoughtbubble_tap"];
    EXPECT_EQ(taps.empty() ? "" : taps[0]["ITEM"].ToString(), reported);
    EXPECT_EQ(Thought(), "");
  }
}

TEST_F(Suggestions, TheVideoThoughtPaysInEnergyOrCoins) {
  Launch();
  PlayerProfile::SetEnergy(0);
  const int coins = PlayerProfile::Coins();
  // Coins go first, so the same sum holds in both rounds: the first adds 500 and leaves energy at
  // 0, the second fills the energy and adds no coins.
  for (const bool forCoins : {true, false}) {
    ASSERT_TRUE(RunUntil(video_offer::IsReady));
    Bubble().ShowVideo(forCoins);
    pilot::Wait(0.6);
    pilot::Tap("ThoughtBubble");
    pilot::Wait(9);
    EXPECT_EQ(PlayerProfile::Coins(), coins + 500);
    EXPECT_EQ(PlayerProfile::Energy(), forCoins ? 0 : PlayerProfile::MaxEnergy());
    EXPECT_TRUE(Boy().IsListenerOn);
  }
}

using NeedsDisplay = Suggestions;

TEST_F(NeedsDisplay, HungerComesFirstWithAnotherFoodEachTime) {
  UseCategories(R"({"sort": 1, "tp": "sleep"})");
  // Hunger must lead although its meter, 0.6, is the fullest of the three.
  StoreMeters(0.6f, 0.5f, 0.4f);
  Launch();
  ASSERT_TRUE(RunUntil([] { return Pose() == "Hungry"; }, 40));
  const std::string first = Thought();
  ASSERT_TRUE(RunUntil([] { return Pose() == "Idle"; }));
  EXPECT_FALSE(RunUntil([] { return Pose() != "Idle"; }, 15));
  ASSERT_TRUE(RunUntil([] { return Pose() == "Hungry"; }, 30));
  EXPECT_EQ(Bubble().Item->ItemType(), "food");
  EXPECT_NE(Thought(), first);

  Fill(GameMessageType::FEED, 40, "IGF-001");
  ASSERT_TRUE(RunUntil([] { return Pose() == "NeedBrushing" || Pose() == "Dirty"; }, 45));
  // Compares two truths: the brushing pose must come with IGF-007, and the dirty pose with
  // anything else.
  EXPECT_EQ(Pose() == "NeedBrushing", Thought() == "IGF-007");

  Fill(GameMessageType::CLEAN, 50, "IGF-008");
  ASSERT_TRUE(RunUntil([] { return Pose() == "Sleepy"; }, 45));
  EXPECT_EQ(Thought(), "Sleep");
}

TEST_F(NeedsDisplay, ASuggestionWaitsUntilTheNeedHasBeenShown) {
  UseCategories(R"({"sort": 1, "tp": "toy", "shwcnt": 1, "it": ["IEP-102"]}, {"sort": 2, "tp": "sleep"})");
  StoreMeters(0.6f, 0.9f, 0.9f);
  Launch();
  ASSERT_TRUE(RunUntil([] { return Pose() == "Hungry"; }, 40));
  // Makes a suggestion due while the hungry pose is still showing, so it has to wait its turn.
  ThoughtBubbleHandler::instance->ResetCanAnimate();
  ASSERT_TRUE(RunUntil([] { return Pose() == "Pointing"; }));
  pilot::Wait(1);
  EXPECT_EQ(Thought(), "IEP-102");
}

TEST_F(NeedsDisplay, TheChristmasTreeThinksOfNothing) {
  // Meters this low would call for every need in another room.
  StoreMeters(0.1f, 0.1f, 0.1f);
  Launch();
  GoTo(RoomNames::Xmas);
  EXPECT_FALSE(RunUntil([] { return Thought() != ""; }, 40));
}

}  // namespace
}  // namespace tollimo
