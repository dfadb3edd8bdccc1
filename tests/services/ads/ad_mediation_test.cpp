/*
 * Runs the video and interstitial managers against simulated networks and checks who is chosen,
 * what the caller hears and what is counted. A test syncs rows of ad settings, initialises and
 * refreshes a manager, and lets a few frames pass so that the loads can finish. The outcome of a
 * simulated ad is scripted through the deployment overlay, which has to be set before the show or
 * load it is meant for. Callbacks are collected as words, so their order can be compared along
 * with their number.
 */
#include "character/character_test.h"
#include "engine/resources/deployment.h"
#include "services/ads/ad_manager.h"
#include "services/ads/network_managers.h"

namespace tollimo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The managers over the simulated networks, without the game around them.
class Ads : public CharacterTest {
 protected:
  struct Row {
    std::string type, provider;
    int priority = 1, group = 1;
    bool active = true;
  };

  // Turns the rows into the synced ad settings and makes the AdManager read them. A manager's own
  // list of networks is not rebuilt here, and some tests rely on that difference.
  static void SetRows(const std::vector<Row>& rows) {
    std::string entries;
    for (const Row& row : rows) {
      const JsonObject entry{
          {"adt", row.type}, {"prov", row.provider}, {"pr", row.priority}, {"grp", row.group}, {"isact", row.active}};
      entries += (entries.empty() ? "" : ",") + Json(entry).Serialize();
    }
    Sync("adsettings", entries);
    AdManager::Instance().Refresh();
  }
  static void Script(const std::string& outcome) {
    engine::Deployment::Overlay(R"({"simulated_ad_outcome": ")" + outcome + "\"}");
  }
  // The order matters: the rows must be in place before Init reads them, and the two frames let
  // the refreshed networks become ready.
  static IAdManager& Start(IAdManager& manager, const std::vector<Row>& rows) {
    SetRows(rows);
    manager.Init({});
    manager.Refresh();
    RunFrames(2);
    return manager;
  }
  /// All that the caller of one show hears, in order.
  const std::vector<std::string>& Show(IAdManager& manager, const std::string& outcome) {
    // The script is set first and the list emptied, so the result belongs to this show alone. The
    // returned reference is to that same list, and the next call clears it.
    Script(outcome);
    heard.clear();
    manager.ShowAd([this](bool success) { heard.push_back(success ? "true" : "false"); },
                   [this] { heard.push_back("closed"); });
    RunFrames(4);
    return heard;
  }
  int Logged(const std::string& text) const {
    int count = 0;
    // The search resumes one character after each hit and ends when nothing more is found.
    for (auto at = LogText().find(text); at != std::string::npos; at = LogText().find(text, at + 1)) ++count;
    return count;
  }

  std::vector<std::string> heard;
};

// What one network is expected to do. The lists differ because networks report differently: some
// never send a close, and others send it before the result.
struct Network {
  std::string type, id;
  std::vector<std::string> watched, skipped, failed;
  /// Its own counter of finished ads, and where the three shows leave it.
  std::string counter;
  int counted;
};

// GoogleTest finds this by its name and uses it for the names of the parameterised tests, which
// may hold only letters, digits and underscores.
void PrintTo(const Network& network, std::ostream* out) { *out << network.type << "_" << network.id; }

class EachNetwork : public Ads, public testing::WithParamInterface<Network> {};

// Listed twice and initialised twice, as a careless document and a first run would have it.
TEST_P(EachNetwork, ReportsAndCountsEveryShowOnce) {
  const Network& network = GetParam();
  const bool video = network.type == "Video";
  IAdManager& manager = video ? AdManager::Video() : AdManager::Interstitial();
  const std::vector<Row> rows(2, {network.type, network.id});
  Start(manager, rows);
  Start(manager, rows);
  // Two rows and two initialisations still give the network's id once, not "adc,adc".
  ASSERT_EQ(manager.ReadyProviderParameter(), network.id);

  EXPECT_EQ(Show(manager, "watched"), network.watched);
  EXPECT_EQ(Show(manager, "skipped"), network.skipped);
  // Starting the manager again between shows must not attach its callbacks a second time, or the
  // failed show would be reported twice.
  Start(manager, rows);
  EXPECT_EQ(Show(manager, "failed"), network.failed);
  EXPECT_EQ(LocalStorage::Instance().GetInt(network.counter), network.counted);
  // All three video shows count as started, even the one that failed, but only the watched one as
  // completed. Interstitials touch neither number.
  EXPECT_EQ(PlayerProfile::VideoStarted(), video ? 3 : 0);
  EXPECT_EQ(PlayerProfile::VideoCompleted(), video ? 1 : 0);
}

TEST_P(EachNetwork, KeepsAFailedReloadFromTheCallerOfTheLastShow) {
  const Network& network = GetParam();
  IAdManager& manager = network.type == "Video" ? AdManager::Video() : AdManager::Interstitial();
  Start(manager, {{network.type, network.id}});
  Script("watched");
  manager.ShowAd([this](bool success) { heard.push_back(success ? "true" : "false"); });
  // The script changes after the show has been asked for, so the ad itself is watched and the
  // reload behind it finds nothing. That failure must not reach the old callback: the caller hears
  // "true" once, and the manager is no longer ready.
  Script("no_fill");
  RunFrames(4);
  manager.Refresh();
  RunFrames(4);
  EXPECT_THAT(heard, ElementsAre("true"));
  EXPECT_FALSE(manager.IsReady());
}

INSTANTIATE_TEST_SUITE_P(
    Ads, EachNetwork,
    testing::Values(
        Network{"Video", "adc", {"true"}, {"false"}, {"false"}, "v_adc_complete", 1},
        Network{"Video", "engineads", {"true"}, {"false"}, {"false"}, "engine_videos_completed", 1},
        Network{"Video", "pokkt", {"true", "closed"}, {"false", "closed"}, {"false", "closed"}, "v_pokkt_complete", 1},
        Network{"Video", "appnext", {"true", "closed"}, {"closed"}, {"false"}, "v_appnext_complete", 1},
        Network{"Interstitial", "dfp", {"true"}, {"true"}, {"false"}, "i_show", 0},
        Network{"Interstitial", "dfptp", {"true"}, {"true"}, {"false"}, "i_dfptp_show", 2},
        Network{"Interstitial", "appnext", {"closed", "true"}, {"closed", "true"}, {"false"}, "i_appnext_show", 2}),
    testing::PrintToStringParamName());

TEST_F(Ads, TheDrawnGroupComesFirstThenPriorityAndTheOtherGroupStandsIn) {
  // A chance of 100 always draws group 1 for videos, and a chance of 0 always draws group 2 for
  // interstitials, which takes the luck out of the test.
  Sync("gamesettings", R"({"vgrp1": 100, "grp1": 0})");
  IAdManager& videos =
      Start(AdManager::Video(), {{"Video", "adc", 3, 1}, {"Video", "pokkt", 2, 1}, {"Video", "appnext", 1, 2}});
  // This list goes by priority alone: appnext 1, pokkt 2, adc 3. The choice for a show looks at
  // the drawn group first, so pokkt wins over appnext, which has the better priority but is in
  // group 2.
  EXPECT_EQ(videos.ReadyProviderParameter(), "appnext,pokkt,adc");
  EXPECT_EQ(videos.GetReadyProvider(), videos["pokkt"]);
  EXPECT_EQ(IAdManager::GetProviderGroup(AdManagerType::Interstitial), 2);

  // A row that is switched off, or gone, counts at once.
  SetRows({{"Video", "pokkt", 2, 1, false}, {"Video", "appnext", 1, 2}});
  // pokkt is switched off and adc has no row, so group 1 has nobody left and appnext stands in
  // from group 2. The list of ready networks is unchanged, as the networks themselves are still
  // loaded.
  EXPECT_EQ(videos.GetReadyProvider(), videos["appnext"]);
  EXPECT_EQ(videos.ReadyProviderParameter(), "appnext,pokkt,adc");

  // Group 3 is neither of the two that can be drawn. adc is still named as the first ready one,
  // but a show does not use it, and the caller hears nothing.
  SetRows({{"Video", "adc", 1, 3}});
  EXPECT_EQ(videos.FirstReadyProvider(), "adc");
  EXPECT_THAT(Show(videos, "watched"), IsEmpty());
}

TEST_F(Ads, AReloadAppendsAndStartsNewNetworksAndPassesOverUnknownOnes) {
  // Neither row gives a provider: the first names an unknown network, and the type of the second
  // is in lower case, which does not match.
  IAdManager& videos = Start(AdManager::Video(), {{"Video", "fyber"}, {"video", "adc"}});
  EXPECT_THAT(Show(videos, "watched"), IsEmpty());
  EXPECT_FALSE(videos.IsReady());
  EXPECT_EQ(VideoManager::LastWatchedProvider(), "Vmax");

  SetRows({{"Video", "adc", 5}});
  videos.RefreshProviderList();
  // appnext has the better priority, 1 against 5, but is appended behind adc, because a reload
  // leaves the existing order alone. The inactive pokkt is not taken in.
  SetRows({{"Video", "adc", 5}, {"Video", "appnext", 1}, {"Video", "pokkt", 1, 1, false}});
  videos.RefreshProviderList();
  RunFrames(2);
  EXPECT_EQ(videos.ReadyProviderParameter(), "adc,appnext");
  EXPECT_FALSE(videos.Contians("pokkt"));
}

TEST_F(Ads, OfflineNothingIsReadyUntilARefreshWithTheNetworkBack) {
  engine::Deployment::Overlay(R"({"online": false})");
  for (IAdManager* manager : {&AdManager::Video(), &AdManager::Interstitial()}) {
    manager->Init({});
    manager->Refresh();
    RunFrames(2);
    EXPECT_EQ(manager->ReadyProviderParameter(), "");
  }
  engine::Deployment::Overlay(R"({"online": true})");
  // A refresh alone is enough once the network is back; Init is not repeated. No rows were set in
  // this test, so the order is that of the settings the game already has.
  AdManager::Video().Refresh();
  AdManager::Interstitial().Refresh();
  RunFrames(2);
  EXPECT_EQ(AdManager::Video().ReadyProviderParameter(), "adc,engineads,appnext,pokkt");
  EXPECT_EQ(AdManager::Interstitial().ReadyProviderParameter(), "dfp,dfptp,appnext");
}

TEST_F(Ads, AReplacedInterstitialIsDestroyedAndTheThirdPartyUnitComesFromTheSettings) {
  // The setting has to be synced before Init, which loads the unit it names. The refresh then
  // replaces both interstitials, so each unit is loaded twice and destroyed once.
  Sync("gamesettings", R"({"thirdparty": "/1/Other"})");
  SetRows({{"Interstitial", "dfp"}, {"Interstitial", "dfptp"}});
  AdManager::Interstitial().Init({});
  AdManager::Interstitial().Refresh();
  EXPECT_EQ(Logged("destroy /1/Other"), 1);
  EXPECT_EQ(Logged("destroy /00000000/Tollimo_Interstitial_Android"), 1);
  EXPECT_EQ(Logged("load /1/Other for 4 test devices"), 2);
  EXPECT_EQ(Logged("load /00000000/Tollimo_Interstitial_Android for 5 test devices"), 2);
}

TEST_F(Ads, TheEnginesNetworkRefusesAtOnceOnAnOldDevice) {
  engine::Deployment::Overlay(R"({"api_level": 8})");
  IAdManager& videos = Start(AdManager::Video(), {{"Video", "engineads"}});
  videos.ShowAdForProv("engineads", [this](bool success) { heard.push_back(success ? "true" : "false"); }, {});
  // No frame has run since the call, so the refusal must come from within it. The show never began
  // and is not counted as started.
  EXPECT_THAT(heard, ElementsAre("false"));
  EXPECT_EQ(PlayerProfile::VideoStarted(), 0);
}

}  // namespace
}  // namespace tollimo
