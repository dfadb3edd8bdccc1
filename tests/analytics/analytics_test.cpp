/*
 * Checks what the analytics manager passes to Flurry and Amplitude by reading the journal in which
 * the desktop platform records their calls. A test publishes messages or logs events, then Calls()
 * turns the journal into short texts and deletes it, so the next look starts afresh. Start() runs
 * Init and discards the opening calls; tests that examine the opening itself do without it.
 */
#include "analytics/amplitude_provider.h"
#include "analytics/analytics_manager.h"
#include "analytics/analytics_settings.h"
#include "analytics/flurry_provider.h"
#include "engine/time/clock.h"
#include "framework/game_config.h"
#include "framework/scripting/game_script_manager.h"
#include "framework/util/text.h"
#include "platform/desktop/analytics_journal.h"
#include "profile/profile_test.h"

namespace tollimo {
namespace {

namespace journal = platform::analytics_journal;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class AnalyticsTest : public ProfileTest {
 protected:
  /// The calls in the journal since the last look, each as "service call name key:value;key:value".
  static Texts Calls() {
    Texts calls;
    for (const std::string& line :
         Util::Split(engine::ReadFile(journal::Path()).value_or(""), '\n', Util::EmptyPieces::Drop)) {
      const Json entry = Json::Parse(line);
      Texts words{entry["service"].ToString(), entry["call"].ToString(), entry["name"].ToString(),
                  FlurryProvider::FlurryParamStrFromDict(entry["properties"].AsObject())};
      // A call without a name or properties leaves empty words; removing them gives "Flurry
      // StartSession" with no stray spaces.
      std::erase(words, "");
      calls.push_back(Util::Join(words, " "));
    }
    std::filesystem::remove(journal::Path());
    return calls;
  }

  static void Start() {
    AnalyticsManager::Init();
    Calls();
  }
};

TEST_F(AnalyticsTest, NothingIsLoggedBeforeTheStartWhichOpensEachServiceOnceWithoutItsKey) {
  MessageBroker::Publish("//home/bat_tap");
  AnalyticsManager::Init();
  AnalyticsManager::Init();
  // Has to be read before Calls(), which deletes the journal.
  const std::string text = engine::ReadFile(journal::Path()).value();
  for (const std::string& key : {GameConfig::FlurryApiKey(), GameConfig::AmplitudeAPIKey()})
    EXPECT_THAT(text, testing::Not(HasSubstr(key)));
  EXPECT_EQ(Calls(), (Texts{"Flurry StartSession", "Amplitude Initialize"}));
  EXPECT_EQ(AnalyticsManager::Providers().at(0).second->ToString(),
            "[IAnalyticsProvider: ProviderName=Flurry, IsInitialized=True]");
}

TEST_F(AnalyticsTest, EveryEventReachesBothServicesOnceWithThePlayersParameters) {
  PlayerProfile::SetPlayerId("p1");
  PlayerProfile::SetPlayerXP(7);
  PlayerProfile::SetVideoRefillCount(2);
  engine::Clock::Skip(3 * 86400);
  Start();

  std::map<std::string, int> orders;
  for (const auto& event : AnalyticsManager::EVENTS()) {
    if (event.Name == "Diwali_Tap") {
      AnalyticsManager::LogEvent(event.Name);
    } else {
      MessageBroker::Publish(event.SubscribedMessage);
    }
    const Texts calls = Calls();
    // Flurry gets one call and Amplitude two, in this order. The space after the name keeps a
    // longer name with the same beginning from matching, and the assertion guards the indexing
    // below.
    ASSERT_THAT(calls, ElementsAre(StartsWith("Flurry LogEvent " + event.Name + " "), testing::_,
                                   "Amplitude LogEvent " + event.Name));
    const std::string parameters = Util::Split(calls[0], ' ').back();
    EXPECT_EQ(calls[1], "Amplitude SetUserProperties " + parameters);
    ++orders[parameters];
  }
  const std::string rest = ";m2_video_Refill:2;XP:7;LN:1";
  // The 83 events carry the same parameters but not in the same order: 61 use the first order, 21
  // the second and 1 the third.
  EXPECT_EQ(orders, (std::map<std::string, int>{{"PI:p1;DS:3;rf:NA;rf_json:NA" + rest, 61},
                                                {"PI:p1;DS:3;rf_json:NA;rf:NA" + rest, 21},
                                                {"DS:3;PI:p1;rf:NA;rf_json:NA" + rest, 1}}));
}

TEST_F(AnalyticsTest, TheMessagesOwnParametersWinAndItsEmptyOnesAreDropped) {
  Start();
  // XP from the message replaces the profile's, the null LN gives way to the default 1, and the
  // parameter without a name disappears. Amplitude gets the player's parameters, XP among them, as
  // user properties, and isans and n with the event.
  MessageBroker::Publish("//home/bat_tap", {{"XP", "5"}, {"LN", nullptr}, {"", 1}, {"isans", true}, {"n", 3}});
  const std::string rest = "PI:;DS:0;rf:NA;rf_json:NA;m2_video_Refill:0;LN:1";
  EXPECT_EQ(Calls(), (Texts{"Flurry LogEvent Bat_Tap XP:5;isans:True;n:3;" + rest,
                            "Amplitude SetUserProperties XP:5;" + rest, "Amplitude LogEvent Bat_Tap isans:True;n:3"}));
}

TEST_F(AnalyticsTest, AnExclusionHoldsForOneServiceAndOneExactName) {
  // Case counts, so "bat_tap" does not keep Bat_Tap from Flurry. For Amplitude the exclusion also
  // suppresses the SetUserProperties that would precede the event.
  Use<AnalyticsSettingsManager>(R"({"prov": "Flurry", "isact": true, "excl": ["bat_tap"]},
                                   {"prov": "Amplitude", "isact": true, "excl": ["Bat_Tap"]})");
  Start();
  MessageBroker::Publish("//home/bat_tap");
  MessageBroker::Publish("//home/not_an_event");
  AnalyticsManager::LogEvent("Not_An_Event");
  EXPECT_THAT(Calls(), ElementsAre(StartsWith("Flurry LogEvent Bat_Tap")));
}

TEST_F(AnalyticsTest, TheFirstRowOfAServiceDecidesWhetherItGetsEvents) {
  // The first Flurry row lacks isact, so the service opens once and takes a user id but gets no
  // event, whatever the later rows say. The lower-case name, the row without a provider and the
  // bare 7 open nothing.
  Use<AnalyticsSettingsManager>(
      R"({"prov": "Flurry"}, {"prov": "Flurry", "isact": true}, {"prov": "Flurry", "isact": true},
                                   {"prov": "amplitude", "isact": true}, {"isact": true}, 7)");
  AnalyticsManager::SetUserId("p1");
  MessageBroker::Publish("//home/bat_tap");
  EXPECT_EQ(Calls(), (Texts{"Flurry StartSession", "Flurry SetUserId p1"}));
}

TEST_F(AnalyticsTest, WithoutAnActiveServiceItStaysOffForTheRun) {
  Use<AnalyticsSettingsManager>("");
  AnalyticsManager::Init();
  Use<AnalyticsSettingsManager>(R"({"prov": "Flurry", "isact": true})");
  // The first Init found no active service and that settles it; settings that arrive later change
  // nothing.
  AnalyticsManager::Init();
  MessageBroker::Publish("//home/bat_tap");
  EXPECT_FALSE(AnalyticsManager::IsInitialized());
  EXPECT_EQ(Calls(), Texts{});
}

TEST_F(AnalyticsTest, EachServiceKnowsItsOwnCustomCalls) {
  FlurryProvider flurry;
  AmplitudeProvider amplitude;
  Start();
  const JsonObject quiz{{"eventName", "Quiz"}, {"LN", "2;;"}};
  // Flurry tells case apart, as ste and STE together start one timed event, while Amplitude
  // accepts endsession in lower case. An eventName that is not text yields no call.
  for (const char* method : {"ste", "STE", "ete", "StartSession", "endsession"}) {
    flurry.LogCustom(method, quiz);
    flurry.LogCustom(method, {JsonMember("eventName", 7)});
    amplitude.LogCustom(method, quiz);
  }
  // Asked directly, a provider logs a name that the manager refuses, though the quiz parameters
  // appear in neither call.
  amplitude.LogEvent("Not_An_Event", quiz);
  EXPECT_EQ(Calls(), (Texts{"Flurry StartTimedEvent Quiz PP:eventName:Quiz;LN:2",
                            "Flurry EndTimedEvent Quiz PP:eventName:Quiz;LN:2", "Amplitude StartSession",
                            "Amplitude EndSession", "Amplitude SetUserProperties", "Amplitude LogEvent Not_An_Event"}));
}

TEST_F(AnalyticsTest, ScriptsLogEvents) {
  AnalyticsManager::RegisterScriptTypes();
  Start();
  GameScriptManager::CreateScript("analytics", R"(
    analytics.LogEvent("Diwali_Tap", {lamps = 3})
    analytics.LogEvent(analytics.EVENTS["Bat_Tap"].Name))");
  EXPECT_THAT(Calls(), testing::IsSupersetOf({"Amplitude LogEvent Diwali_Tap lamps:3", "Amplitude LogEvent Bat_Tap"}));
}

TEST_F(AnalyticsTest, TheJournalIsCappedAndKeepsTheLatestCalls) {
  Start();
  for (int i = 0; i < 40; ++i) MessageBroker::Publish("//home/bat_tap", "padding", std::string(10000, '\xff'));
  MessageBroker::Publish("//home/ipod_tap");
  EXPECT_LE(std::filesystem::file_size(journal::Path()), journal::kMaxBytes);
  // file_size throws when the file does not exist, so this also demands that the padding, 40 times
  // 10000 bytes, made the journal roll over.
  EXPECT_LE(std::filesystem::file_size(journal::PreviousPath()), journal::kMaxBytes);
  EXPECT_EQ(Calls().back(), "Amplitude LogEvent Ipod_Tap");
}

}  // namespace
}  // namespace tollimo
