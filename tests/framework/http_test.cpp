/*
 * Sends commands to a server on this machine and checks what their callbacks receive. A command
 * runs as a job; its callback turns the request into one line of text, which the test takes once
 * the job has ended. The reachability tests use no server but set the answer of the ping through
 * the deployment settings.
 */
#include "framework/util/http.h"

#include "engine/resources/deployment.h"
#include "framework/jobs/job.h"
#include "framework/scripting/game_script_manager.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace tollimo::Util {
namespace {

class HttpCommandTest : public EngineTest {
 protected:
  void Note(const engine::HttpRequest* request) {
    // A null request means that the command was not sent. Otherwise the error and the body are
    // both noted, as a refused request can still bring a body.
    outcome = request ? request->Error() + "|" + request->Body() : "no request";
  }
  void Get(const std::string& path) {
    job = Job::Create(ExecuteGetCommand(server.Url(path), [this](const auto* request) { Note(request); }));
  }
  std::string Await() {
    EXPECT_TRUE(AwaitReally([this] { return !job->IsRunning(); }));
    // Emptying the outcome keeps a later command from passing on the text of an earlier one.
    return std::exchange(outcome, {});
  }

  LoopbackServer server;
  std::shared_ptr<Job> job;
  std::string outcome;
};

TEST_F(HttpCommandTest, OnlyAGetObeysTheReachabilityFlag) {
  server.Answer("/a", "taken", 409);
  Get("/a");
  EXPECT_EQ(Await(), "409 Client Error|taken");

  SetIsInternetReachable(false);
  Get("/a");
  EXPECT_EQ(Await(), "no request");
  job = Job::Create(ExecutePostCommandWithBasicAuth(server.Url("/a"), "kim", "pässword", "{\"é\":1}",
                                                    [this](const auto& request) { Note(&request); }));
  EXPECT_EQ(Await(), "409 Client Error|taken");

  auto requests = server.Requests();
  // The GET made while unreachable never arrived, so the POST is the second request and not the
  // third.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].body, "{\"é\":1}");
  EXPECT_EQ(requests[1].headers["Content-Type"], "application/json");
  // Sixteen Base64 characters without padding hold twelve bytes, one for each character of name,
  // colon and password. The ä therefore takes one byte here, while the é in the body stays UTF-8.
  EXPECT_EQ(requests[1].headers["Authorization"], "Basic a2ltOnA/c3N3b3Jk");
}

TEST_F(HttpCommandTest, AJobsTimeOutEndsARequestThatHangs) {
  server.NeverAnswer("/slow");
  Get("/slow");
  job->Kill(20);
  // Appending shows that the request's own callback stayed silent: its text would stand before
  // this word or replace it.
  job->OnJobComplete.Add([this](bool killed) { outcome += killed ? "killed" : "done"; });
  RunFor(21);
  EXPECT_EQ(outcome, "killed");
}

TEST_F(HttpCommandTest, AScriptGetsTheReply) {
  server.Answer("/a", "hello");
  const auto script = GameScriptManager::CreateScript(
      "s", "util.ExecuteGetCommand('" + server.Url("/a") + "', function(r) got = r.text end)");
  EXPECT_TRUE(AwaitReally([&] { return script->GetGlobal("got") == "hello"; }));
}

TEST_F(HttpCommandTest, TheReachabilityCheckFollowsThePing) {
  engine::Deployment::Overlay(R"({"ping_address": "127.0.0.1", "online": false})");
  StartInternetReachabilityCheck();
  RunFor(4.9);
  // A failed ping is not reported at once: the flag still holds after 4.9 seconds and has dropped
  // by the sixth.
  EXPECT_TRUE(IsInternetReachable());
  RunFor(1.1);
  EXPECT_FALSE(IsInternetReachable());

  engine::Deployment::Overlay(R"({"online": true})");
  StartInternetReachabilityCheck();
  RunFor(3);
  // Coming back takes time as well, somewhere between three and six seconds.
  EXPECT_FALSE(IsInternetReachable());
  RunFor(3);
  EXPECT_TRUE(IsInternetReachable());
}

}  // namespace
}  // namespace tollimo::Util
