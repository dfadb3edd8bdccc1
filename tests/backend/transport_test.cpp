/*
 * Checks what ApiClient puts on the wire and what it makes of the answers, then the rules for
 * sessions, conflicts and server time that TollimoApi builds on them. Post() and Get() send to /x
 * on the loopback server, run the request to its end and return what the callback from Keep() left
 * in `reply`, while `events` counts the calls of Count(). A test sets the server's answer before
 * it sends. The last tests cover the fields of the social endpoints and the models made from their
 * replies.
 */
#include "backend/api_client.h"
#include "backend/backend_test.h"
#include "backend/social_models.h"
#include "engine/time/clock.h"

namespace tollimo {
namespace {

using testing::HasSubstr;
using testing::Not;

// What a callback receives in place of an answer that cannot be used, so callers can look for
// "error" in one form, whatever went wrong.
constexpr char kFailure[] = R"({"error":true,"msg":"Error in deserializing JSON"})";

class TransportTest : public BackendTest {
 public:
  // Public, because a test body belongs to a derived class, which may not form
  // &TransportTest::Count for a protected member.
  void Count() { ++events; }

 protected:
  // The callback holds `this`, so a request has to end while the fixture lives. Post() and Get()
  // see to that with Finish().
  ApiClient::Reply Keep() {
    return [this](const APIResponse& response) { reply = Json(response.GetRaw()).Serialize(); };
  }
  std::string Post(const JsonObject& payload = JsonObject::New()) {
    Finish(Job::Create(ApiClient::SendPOSTRequest(backend.Server().Url("/x"), payload, Keep())));
    return reply;
  }
  std::string Get() {
    Finish(ApiClient::SendGETRequest(backend.Server().Url("/x"), Keep()));
    return reply;
  }

  std::string reply;
  int events = 0;
};

TEST_F(TransportTest, TheEnvelopeIsByteExact) {
  Post({JsonMember("k", "a b\"\\&+%é()*-._~!'")});
  const auto request = backend.Server().Requests("/x").at(0);
  // The payload is JSON first and percent-encoded second, with hex digits in lower case. A space
  // becomes +, the quote inside the text is \" and so %5c%22, é is its two UTF-8 bytes %c3%a9, and
  // ! and ' are escaped while ()*-._~ stay as they are.
  EXPECT_EQ(request.body, R"({ "key":"7369fb62d3ffd45511ab921483746c2fb3335552", )"
                          R"("payload":"%7b%22k%22%3a%22a+b%5c%22%5c%5c%26%2b%25%c3%a9()*-._~%21%27%22%7d" })");
  EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
}

TEST_F(TransportTest, AnythingButAnObjectInASuccessfulPostIsTheOneErrorEnvelope) {
  // Nothing, an array, an object cut short, and a sound object whose status is 500. Either a bad
  // body or a bad status is enough.
  for (const auto& [body, status] : {std::pair{"", 200}, {"[1]", 200}, {R"({"result": {)", 200}, {"{}", 500}}) {
    backend.Server().Answer("/x", body, status);
    EXPECT_EQ(Post(), kFailure) << body;
  }
  // An object that reports an error of its own is passed on with its message.
  backend.Server().Answer("/x", R"({"error":true,"msg":"no"})");
  EXPECT_EQ(Post(), R"({"error":true,"msg":"no"})");
}

TEST_F(TransportTest, AFailedPostBlocksEveryGetUntilAPostSucceeds) {
  backend.Server().Answer("/x", R"({"a":1})", 500);
  // A failed GET still hands over its body and does not block the next one. Only the failed POST
  // below does that.
  EXPECT_EQ(Get(), R"({"a":1})");
  Post();
  EXPECT_EQ(Get(), kFailure);
  // One GET and one POST. The blocked GET was answered without reaching the server.
  EXPECT_EQ(backend.Server().Requests("/x").size(), 2u);
  EXPECT_EQ(ApiClient::SERVER_NOT_REACHABLE_COUNT, 1);

  backend.Server().Answer("/x", R"({"a":2})");
  Post();
  EXPECT_EQ(Get(), R"({"a":2})");
  EXPECT_EQ(ApiClient::SERVER_NOT_REACHABLE_COUNT, 0);
}

TEST_F(TransportTest, ACustomAddressIsEscaped) {
  Finish(Job::Create(ApiClient::SendGETRequestCustomUrl(backend.Server().Url("/x?q=a é&r=%41"), {})));
  // A space becomes %20 here, not + as in a payload, and the hex digits are in upper case. The %41
  // is already escaped and must not turn into %2541.
  EXPECT_EQ(backend.Server().Requests("/x").at(0).target, "/x?q=a%20%C3%A9&r=%41");
}

TEST_F(TransportTest, EveryRefusalEndsTheSession) {
  // The same handler is added twice and must run twice in all. The pair is not merged into one,
  // and the second refusal does not call it again.
  TollimoApi::OnSessionExpired.AddOnce(this, &TransportTest::Count);
  TollimoApi::OnSessionExpired.AddOnce(this, &TransportTest::Count);
  PlayerProfile::SetPlayerId("p1");
  TollimoApi::SetSessionId("session-4711");
  const TollimoApi::StatusCallback refused = [this](bool) { reply = "refused"; };
  // Shows that the session was good before the refusal, or the false further down would prove
  // nothing.
  EXPECT_TRUE(TollimoApi::CheckSession(refused, false));

  backend.Server().Answer("/x", "", 403);
  Post();
  Post();
  EXPECT_EQ(events, 2);
  EXPECT_FALSE(TollimoApi::CheckSession(refused, false));
  EXPECT_EQ(reply, "refused");
  // The session's id must not get into the log, even when the session ends.
  EXPECT_THAT(LogText(), Not(HasSubstr("session-4711")));
}

TEST_F(TransportTest, AConflictIsRaisedOncePerSessionAndOnlyIfAskedFor) {
  TollimoApi::OnSessionConflict.Add([this] { Count(); });
  backend.Server().Answer("/x", "", 409);
  Post();
  EXPECT_EQ(events, 0);
  // Of the three conflicts up to here, the first is ignored because the check is off, the second
  // is raised, and the third is held back as a repeat.
  PlayerProfile::SetStartSessionConflictCheck(true);
  Post();
  Post();
  EXPECT_EQ(events, 1);

  // A new session id lets the next conflict be raised again.
  TollimoApi::SetSessionId("new");
  backend.Server().Route("/x", [](const auto&) {
    // The status is 200, yet the 409 in this header counts as a conflict too.
    return LoopbackServer::Reply{"{}", 200, {{"X-Android-Response-Source", "NETWORK 409"}}};
  });
  Post();
  EXPECT_EQ(events, 2);
}

TEST_F(TransportTest, ServerTimeIsFetchedOnDemandAndThenRunsOnTheLocalClock) {
  // 1 stands for a time not yet known. No call here asks for a fetch, so reading the time has to
  // start it.
  EXPECT_EQ(TollimoApi::ServerTimestamp(), 1);
  BackendHooks::IsFetchingServerTime = [] { return true; };
  EXPECT_EQ(TollimoApi::ServerTime(), DateTime::UtcNow());
  BackendHooks::IsFetchingServerTime = [] { return false; };
  // Without a known time the answer depends on the hook: the local time while a fetch is running,
  // otherwise the last second of the year 9999.
  EXPECT_EQ(TollimoApi::ServerTime().ToString(), "12/31/9999 23:59:59");

  ASSERT_TRUE(AwaitReally([] { return TollimoApi::ServerTimestamp() > 1; }));
  EXPECT_EQ(backend.Server().Requests().at(0).target, "/Util/GetTime?dt=android&vr=6&ab=100");
  engine::Clock::Skip(59.5);
  // 59.5 seconds are skipped and a full 60 expected, so the half second must not be cut off.
  EXPECT_EQ(TollimoApi::ServerTimestamp(), FakeBackend::kServerTime + 60);
  EXPECT_EQ(TollimoApi::ServerTime(), Util::FromUnixTimestamp(FakeBackend::kServerTime + 60));
}

TEST_F(TransportTest, OnlyAWholeNumberInASoundReplySetsTheServerTime) {
  // A number in quotes, a fraction, a good number in a reply marked as an error, and a result that
  // is no object. After each the timestamp is still 1.
  for (const char* body : {R"({"result": {"st": "500"}})", R"({"result": {"st": 500.5}})",
                           R"({"error": true, "result": {"st": 500}})", R"({"result": [500]})"}) {
    backend.Server().Answer("/Util/GetTime", body);
    Finish(TollimoApi::GetServerTime([this](bool) { Count(); }));
    EXPECT_EQ(TollimoApi::ServerTimestamp(), 1) << body;
  }
  // The largest signed 64-bit number lies far beyond the last date that can be shown, so the time
  // has to stop at the year 9999 and not overflow.
  backend.Server().Answer("/Util/GetTime", R"({"result": {"st": 9223372036854775807}})");
  Finish(TollimoApi::GetServerTime([this](bool) { Count(); }));
  EXPECT_EQ(TollimoApi::ServerTime().Year(), 9999);
  // One call in five fetches. Replies that are turned down do not reach the callback.
  EXPECT_EQ(events, 1);
}

TEST_F(TransportTest, EverySocialEndpointSendsItsFieldsInOrderAndHandsOverItsReply) {
  // The missing third value tells the endpoints apart: some send it as an empty string, others as
  // null.
  const ApiCaller me{"app", "6.0", std::nullopt, "android"};
  const ApiSession session{"p1", "s1"};
  const JsonObject doc{JsonMember("a", 1)};
  const JsonArray docs = JsonArray::Of({doc});
  const OutgoingRequest request{"gift", doc, "me.png", "p2", doc, "sig", true, doc, 60};
  const std::string app = R"("aid":"app","av":"6.0","api":"1.0",)", ids = R"("_id":"p1","si":"s1")",
                    page = R"(,"pg":2,"rp":20)";
  const std::string common = app + R"("di":"","dt":"android",)", nullable = app + R"("di":null,"dt":"android",)";
  const std::string brief = app + R"("di":"","_id":"p1")";

  // The answer carries the endpoint's own path, so finding it in `reply` proves that this
  // endpoint's reply was handed over. Payloads are compared as text, which fixes the order of the
  // fields, and as a list of one, which rules out a second request. Every builder takes its
  // callback last.
  const auto expect = [&](const std::string& path, const std::string& fields, auto builder, const auto&... arguments) {
    backend.Server().Answer(path, R"({"msg":")" + path + R"("})");
    Finish(builder(arguments..., Keep()));
    EXPECT_EQ(backend.Payloads(path), Texts{"{" + fields + "}"});
    EXPECT_THAT(reply, HasSubstr(path));
  };
  using Api = ApiClient;
  const ResultPage second{2, 20};
  expect("/DailyMissions/Get", ids, Api::DailyMissionGet, session);
  expect("/DailyMissions/Update", ids + R"(,"dm":[{"a":1}])", Api::DailyMissionUpdate, session, docs);
  expect("/DailyMissions/Reward", ids + R"(,"dm":"m")", Api::DailyMissionReward, session, "m");
  expect("/Achievements/GetUserData", ids, Api::AchievementsGetUserData, session);
  expect("/Achievements/Update", ids + R"(,"ach":[{"a":1}])", Api::AchievementsUpdate, session, docs);
  expect("/Achievements/Reward", ids + R"(,"ach":"x")", Api::AchievementsReward, session, "x");
  expect("/GameSession/GetOpponents", nullable + R"("_id":"p1","cnt":3)", Api::GameSessionGetOpponents, me, "p1", 3);
  expect("/Session/Create", brief, Api::SessionCreate, me, "p1");
  // "sid" is filled from the session's player, since the request itself names only the receiver.
  expect("/Request/Send",
         common + ids +
             R"(,"tp":"gift","sid":"p1","seq":{"a":1},"sav":"me.png","rid":"p2",)"
             R"("data":{"a":1},"sg":"sig","psuh":true,"message":{"a":1},"ets":60)",
         Api::RequestSend, me, session, request);
  expect("/Request/Pending", common + ids + R"(,"tp":"gift")", Api::RequestPending, me, session, "gift");
  expect("/Request/Respond", common + ids + R"(,"tp":"gift","action":"ok")", Api::RequestRespond, me, session, "gift",
         "ok");
  expect("/Friend/GetAll", common + ids, Api::FriendGetAll, me, session);
  expect("/Friend/Remove", common + ids + R"(,"fid":"p2")", Api::FriendRemove, me, session, "p2");
  expect("/Leaderboard/Global", brief + page, Api::LeaderboardGlobal, me, "p1", second);
  expect("/Leaderboard/Daily", brief + page, Api::LeaderboardDaily, me, "p1", second);
  expect("/Leaderboard/Weekly", brief + page, Api::LeaderboardWeekly, me, "p1", second);
  expect("/Leaderboard/Friends", common + ids + page, Api::LeaderboardFriends, me, session, second);
  expect("/Leaderboard/UpdateStats", brief + R"(,"gd":{"a":1})", Api::LeaderboardUpdateStats, me, "p1", doc);
  expect("/Player/Get", nullable + R"("_id":"p1")", Api::PlayerGetPlayer, me, "p1");
  // "fbid" comes between "_id" and "si", so `ids` cannot be used for this one.
  expect("/Player/GetByFacebookId", nullable + R"("_id":"p1","fbid":"f","si":"s1")", Api::PlayerGetPlayerByFacebookId,
         me, session, "f");
  expect("/Player/Search", nullable + ids + R"(,"str":"Ru")" + page, Api::PlayerSearch, me, session, "Ru", second);
}

TEST_F(TransportTest, SocialRepliesAreRankedAndFallBackOnFacebookPictures) {
  const Leaderboard board(Json::Parse(R"({"lb": [{"nm": "Asha"}, {"nm": "Rud"}]})").AsObject());
  EXPECT_EQ(board.Items()[1]->PlayerName(), "Rud");
  // The reply has no ranks. They are counted from 1 in the order of the list.
  EXPECT_EQ(board.Items()[1]->GetInt("rank"), 2);

  const auto friends = Friend::GetFriendsFromArray(
      Json::Parse(R"([{"av": "own", "fbid": "1"}, {"av": "", "fbid": "2"}, {}])").AsArray());
  // A picture of one's own wins. An empty one gives way to the address built from "fbid", and with
  // neither there is no value.
  EXPECT_THAT(Util::Select(*friends, &Friend::AvatarURL),
              testing::ElementsAre("own", "https://graph.invalid/2/picture", std::nullopt));

  EXPECT_EQ(Request(Json::Parse(R"({"message": {"ctitle": "Hi"}})").AsObject()).PushMessage()->Title(), "Hi");
  // An empty request still has a push message that can be read, only without a title.
  EXPECT_EQ(Request().PushMessage()->Title(), std::nullopt);
}

}  // namespace
}  // namespace tollimo
