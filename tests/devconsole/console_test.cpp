/*
 * Drives the developer console over real loopback sockets and checks the replies, the save, the
 * log and whether play goes on. Send starts Exchange on another thread, and Await polls the reply
 * from the test thread, because an answer may need a frame of the main loop before it can be
 * given. Settings must be in place before the launch: the fixture lays a port over the deployment
 * first, then a test configures the console and starts the game. One test near the end uses a bare
 * HttpServer instead of the whole game.
 */
#include <arpa/inet.h>
#include <unistd.h>

#include <future>

#include "devconsole/http_server.h"
#include "devconsole/http_util.h"
#include "engine/resources/deployment.h"
#include "engine/scene/frame_loop.h"
#include "framework/storage/local_storage.h"
#include "framework/util/text.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace tollimo {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

int PortOf(const LoopbackServer& server) { return std::stoi(server.Url().substr(server.Url().rfind(':') + 1)); }

/// Sends raw bytes, so that a test can be as rude as a stranger. The reply is empty when nobody listens.
std::string Exchange(int port, std::string bytes) {
  const int connection = socket(AF_INET, SOCK_STREAM, 0);
  // The braces fill family, port and address in that order; port and address must be in network
  // byte order.
  const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  std::string reply;
  if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    // A server may hang up in the middle of a large request. Without MSG_NOSIGNAL that would raise
    // SIGPIPE and end the whole test program; with it, send just fails and the loop below collects
    // whatever came back.
    send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    char block[4096];
    // Content-Length is not looked at: the reply counts as complete when the server closes the
    // connection. A connection kept open would hold this thread here.
    for (ssize_t count; (count = read(connection, block, sizeof block)) > 0;) reply.append(block, count);
  }
  close(connection);
  return reply;
}

class ConsoleTest : public GameTest {
 protected:
  // The temporary server lives until the end of this statement, long enough to learn its port
  // number. The console can then bind that port at launch.
  ConsoleTest() { UsePort(PortOf(LoopbackServer())); }
  ~ConsoleTest() override { engine::FrameLoop::Quit(); }

  // Keeps the number for Send as well as for the game, so both mean the same port. It has to run
  // before the launch; a second call replaces the port chosen by the constructor.
  void UsePort(int port) {
    _port = port;
    engine::Deployment::Overlay("{\"console_port\": " + std::to_string(port) + "}");
  }
  static void LaunchWithConsole() {
    Configure({.console = "loopback"});
    LaunchAtHome();
  }

  // Each header must bring its own line end, since the last one added here closes the header
  // block. A Host header is supplied unless the given headers begin with one, which lets a test
  // forge it. The target goes out as written, so a space in it must be spelled + or %20.
  std::future<std::string> Send(const std::string& target, const std::string& headers = "") const {
    const std::string host = headers.starts_with("Host") ? "" : "Host: localhost:" + std::to_string(_port) + "\r\n";
    return std::async(std::launch::async, Exchange, _port, "GET " + target + " HTTP/1.1\r\n" + host + headers + "\r\n");
  }
  // Looks at the future with a zero wait, so the test thread stays free between looks. After a
  // failed wait, get() still blocks until the exchange ends.
  static std::string Await(std::future<std::string> reply) {
    EXPECT_TRUE(AwaitReally([&] { return reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    return reply.get();
  }
  std::string Get(const std::string& target, const std::string& headers = "") { return Await(Send(target, headers)); }
  // Needs a reply with a header block. For an empty reply find returns npos, adding 4 wraps round
  // to 3, and substr throws.
  std::string Body(const std::string& target) {
    const std::string reply = Get(target);
    return reply.substr(reply.find("\r\n\r\n") + 4);
  }

  int _port = 0;
};

TEST_F(ConsoleTest, ServesEveryPageAtOnceDuringPlay) {
  LaunchWithConsole();
  // The requests overlap in no fixed order, so each expected text must hold whatever the others
  // have done. Setting coins to 9 qualifies because each round writes the same value.
  const std::pair<const char*, const char*> pages[] = {
      {"/", "graphics max texture size"},
      {"/nosuchpage/x", "&lt;unknown&gt;"},
      {"/STORAGE/", "<td>coins</td>"},
      {"/console/other", "Lua console"},
      {"/console/execute?cmd=return+os.time()", "os.time()\n17"},
      {"/console/execute?cmd=io.open(os.tmpname(),'w'):write(1)", "\n>"},
      {"/storage/setint?key=coins&val=9", "<td>coins</td><td>9</td>"},
      {R"(/messages?publish={"msg":"//a/b","param":{"c":[1]}})", "PUBLISHED"},
      {"/missions", "no missions"},
      {"/scripts", "<h2>Log</h2>"},
      {"/messages?enableLogging=on", "<td>//app/xp_hud_refresh</td>"},
      {"/messages?publish=x", "Error parsing request"},
      {"/messages/getlog", "application/json"},
      {"/analytics", "//kitchen/milk_used"},
      {"/models", "Choose one"},
      {"/models?config=jsons/actions", "meter-fill"}};
  // The HTTP library fills its tables at the first request, behind a guard that ThreadSanitizer cannot see in a
  // prebuilt library. So one request goes ahead; being refused, it touches no page.
  Get("/", "Origin: null\r\n");
  std::vector<std::future<std::string>> replies;
  for (int round = 0; round < 3; ++round) {
    for (const auto& page : pages) replies.push_back(Send(page.first));
  }
  // Play goes on while the requests are under way, so pages are built from a game that is changing
  // rooms.
  pilot::Tap("KitchenButton");
  // Replies are stored round by round, so the remainder finds the page again: with 16 pages, reply
  // 17 belongs to pages[1]. Even an unknown page or a bad publish is answered with 200, and no
  // template mark may be left in the text.
  for (std::size_t i = 0; i < replies.size(); ++i) {
    EXPECT_THAT(Await(std::move(replies[i])),
                AllOf(StartsWith("HTTP/1.1 200"), HasSubstr("nosniff"), HasSubstr(pages[i % std::size(pages)].second),
                      Not(HasSubstr("<%"))));
  }
}

TEST_F(ConsoleTest, ChangesTheSaveWithoutBreakingItsSealOrShowingSecrets) {
  LaunchWithConsole();
  LocalStorage& save = LocalStorage::Instance();
  EXPECT_THAT(Body("/storage/SETINT?key=coins&val=25"), HasSubstr("<td>coins</td><td>25</td>"));
  // The value decodes to <b>, which is no integer. The refusal comes as plain text, so a browser
  // does not read it as markup.
  EXPECT_THAT(Get("/storage/setint?key=coins&val=%3Cb%3E"), AllOf(HasSubstr("text/plain"), HasSubstr("not a 32-bit")));
  // With a slash after setint nothing is stored: coins is still 25 in the check below.
  Get("/storage/setint/?key=coins&val=1");
  Get("/storage/setfloat?key=XP&val=2.5");
  Get("/storage/setstring?key=player_id&val=7");
  EXPECT_THAT(Body("/storage/setstring?key=%3Ci%3E&val=a+%22%C3%A9%27"), HasSubstr("&lt;i&gt;</td><td>a &quot;é&#39;"));
  save.Initialize();
  EXPECT_TRUE(save.ValidateStorage());
  EXPECT_EQ(save.GetInt("coins"), 25);

  // These values go straight into the save, past the console. The page has to hide them by key,
  // and also inside the JSON of api_player, down to the dtk in a nested list, while the harmless
  // name Mia stays readable.
  for (const char* key : {"facebook_access_token", "gcm_token", "apns_token"}) save.SetString(key, "SECRET");
  save.SetString("api_player", R"({"nm":"Mia","fbtk":"SECRET","dev":[{"dtk":"SECRET"}]})");
  // This request writes a secret itself, so both the answer to a write and the log of it are
  // covered.
  EXPECT_THAT(Body("/storage/setstring?key=adp_token&val=SECRET"), AllOf(HasSubstr("Mia"), Not(HasSubstr("SECRET"))));
  EXPECT_THAT(LogText(), Not(HasSubstr("SECRET")));
}

TEST_F(ConsoleTest, RunsLuaOverSeveralLinesAndNeverAProcess) {
  LaunchWithConsole();
  // Commands are form-encoded: + stands for a space and %2B for a plus sign. The answer repeats
  // the decoded command, then gives the output and a prompt.
  const auto run = [&](const std::string& command) { return Body("/console/execute?cmd=" + command); };
  EXPECT_EQ(run("return%201%2B1"), "return 1+1\n2\n>");
  // An unfinished chunk is kept for the next request and answered with the prompt >>. The
  // following lines therefore depend on their order: the loop is closed by the next command, and
  // the x it sets is read by the one after.
  EXPECT_EQ(run("for+i%3D1,2+do"), "for i=1,2 do\n\n>>");
  EXPECT_EQ(run("x%3Di+print(i)+end"), "x=i print(i) end\n12\n\n>");
  EXPECT_EQ(run("return+x,playerProfile"), "return x,playerProfile\n2\tnil\n>");
  // A plain table is shown as JSON. _G contains itself and is shown the way Lua names a table.
  EXPECT_THAT(run("return+{a%3D1},_G"), HasSubstr("{\"a\":1}\ttable: "));
  EXPECT_EQ(run(""), "");
  EXPECT_THAT(run("x%3D%3D"), AllOf(StartsWith("ScriptError"), EndsWith("\n\n>")));
  const auto marker = DataFolder() / "marker";
  // The brackets join the std::string first, because two plain literals cannot be added. The
  // marker file would exist if one of the calls had reached a shell.
  for (const char* escape : {"os.execute", "io.popen", "os.exit"}) run(escape + ("('touch+" + marker.string() + "')"));
  EXPECT_FALSE(exists(marker));
}

TEST_F(ConsoleTest, PublishesAndLogsMessages) {
  LaunchWithConsole();
  Get("/messages?enableLogging=TRUE");
  EXPECT_THAT(Body(R"(/messages?publish={"msg":"//a/\"b","param":{}})"),
              StartsWith(R"([{ "msg": "PUBLISHED => //a/\"b", "time":"12:00:)"));
  // Without "param" the message is refused, so it must not appear in the log even though logging
  // is on.
  EXPECT_THAT(Body(R"(/messages?publish={"msg":"//a/c"})"), StartsWith(R"([{ "msg":"*** Error parsing request")"));
  Get("/messages?enableLogging=off");
  Get(R"(/messages?publish={"msg":"//a/c","param":{}})");
  // Gives a late entry for //a/c the chance to turn up before the log is read.
  RunFrames(2);
  EXPECT_THAT(Body("/messages/getlog"), AllOf(HasSubstr(R"({"msg":"//a/\"b","time":")"), Not(HasSubstr("//a/c"))));
  // Reading the log empties it, so the second reading finds nothing.
  EXPECT_EQ(Body("/messages/getlog"), "[]");
}

TEST_F(ConsoleTest, RefusesOtherSitesAndSurvivesGarbage) {
  LaunchWithConsole();
  const std::string self = "Origin: http://localhost:" + std::to_string(_port) + "\r\n";
  // A page on another port of this machine is "same-site" to a browser.
  for (const std::string& header : std::vector<std::string>{
           "Host: evil.example\r\n", "Origin: http://evil.example\r\n", "Origin: null\r\n",
           "Origin: http://localhost:" + std::to_string(_port + 1) + "\r\n", self + "Origin: http://evil.example\r\n",
           "Sec-Fetch-Site: cross-site\r\n", "Sec-Fetch-Site: same-site\r\n", self + "Sec-Fetch-Site: SAME-SITE\r\n",
           "Sec-Fetch-Site: none\r\nSec-Fetch-Site: same-site\r\n"}) {
    // One bad header is enough, even beside a good one: a second Origin or a second Sec-Fetch-Site
    // must not hide behind the first. The status alone would not prove that nothing was written,
    // so the save is checked after the loop.
    EXPECT_THAT(Get("/storage/setint?key=hacked&val=1", header), StartsWith("HTTP/1.1 403")) << header;
    EXPECT_THAT(Get("/storage/setstring?key=coins&val=0", header), StartsWith("HTTP/1.1 403")) << header;
  }
  EXPECT_FALSE(LocalStorage::Instance().HasKey("hacked"));
  EXPECT_NE(LocalStorage::Instance().GetString("coins"), "0");
  for (const std::string& header :
       {self + "Sec-Fetch-Site: same-origin\r\n", std::string("Sec-Fetch-Site: none\r\n")}) {
    EXPECT_THAT(Get("/storage/setint?key=mine&val=1", header), StartsWith("HTTP/1.1 200")) << header;
  }
  EXPECT_EQ(LocalStorage::Instance().GetInt("mine"), 1);
  // The first string starts with a zero byte, so its length has to be given. The others are a
  // request cut short, a megabyte without a line end and 65536 percent signs that decode to
  // nothing.
  for (const std::string& garbage : {std::string("\0\xff\r\n\r\n", 6), std::string("GET /"), std::string(1 << 20, 'x'),
                                     "GET /" + std::string(1 << 16, '%') + " HTTP/1.1\r\n\r\n"}) {
    // Hanging up without a word is as good as an error status here.
    EXPECT_THAT(Exchange(_port, garbage), Not(HasSubstr(" 200 ")));
  }
  // An ordinary request after the garbage shows that the server still works, and a malformed query
  // does not stop the page.
  EXPECT_THAT(Get("/?%&=%z", "Origin: http://localhost:" + std::to_string(_port) + "\r\n"), HasSubstr("device id"));
}

TEST_F(ConsoleTest, OnTheLocalNetworkItStaysClosedWithoutAPassword) {
  Configure({.console = "lan"});
  LaunchAtHome();
  EXPECT_THAT(LogText(), HasSubstr("needs a password"));
  // An empty reply means that the connection failed: no 401 is sent, because nobody listens.
  EXPECT_EQ(Get("/"), "");
  EXPECT_EQ(pilot::Room(), "LivingRoom");
}

TEST_F(ConsoleTest, OnTheLocalNetworkItAsksForItsPassword) {
  // The colon in the password is deliberate. Basic credentials split at their first colon, so
  // "dev:kite:7" is user dev with password kite:7, while "kite:7" alone is user kite with password
  // 7 and is refused.
  engine::Deployment::Overlay(R"({"console_password": "kite:7"})");
  Configure({.console = "lan"});
  LaunchAtHome();
  const auto basic = [](const std::string& credentials) {
    return "Authorization: Basic " + Util::Base64Encode(credentials) + "\r\n";
  };
  for (const std::string& header :
       {std::string(), basic("dev:kite"), basic("dev:kite:8"), basic("dev:kite:7x"), basic("kite:7"),
        std::string("Authorization: Basic !!!\r\n"), std::string("Authorization: Bearer kite:7\r\n")}) {
    const std::string reply = Get("/storage/setint?key=guessed&val=1", header);
    EXPECT_THAT(reply, StartsWith("HTTP/1.1 401")) << header;
    EXPECT_THAT(reply, HasSubstr("WWW-Authenticate: Basic")) << header;
  }
  EXPECT_FALSE(LocalStorage::Instance().HasKey("guessed"));
  // Any user name, and the scheme's name in any case.
  for (const std::string& header :
       {basic("dev:kite:7"), basic(":kite:7"), "authorization: BASIC " + Util::Base64Encode("x:kite:7") + "\r\n"}) {
    EXPECT_THAT(Get("/storage/setint?key=mine&val=1", header), StartsWith("HTTP/1.1 200")) << header;
  }
  EXPECT_EQ(LocalStorage::Instance().GetInt("mine"), 1);
  // The password lets nobody past the check of who made the request.
  EXPECT_THAT(Get("/storage/setint?key=hacked&val=1", basic("dev:kite:7") + "Origin: http://evil.example\r\n"),
              StartsWith("HTTP/1.1 403"));
}

TEST_F(ConsoleTest, ThePortIsClosedUnlessAskedFor) {
  LaunchAtHome();
  EXPECT_EQ(Get("/"), "");
}

TEST_F(ConsoleTest, APortInUseIsReportedAndTheGameGoesOn) {
  // A named variable, unlike the temporary in the fixture's constructor: it must hold the port
  // until the test ends.
  const LoopbackServer other;
  UsePort(PortOf(other));
  LaunchWithConsole();
  EXPECT_THAT(LogText(), HasSubstr("is the port in use?"));
  EXPECT_EQ(pilot::Room(), "LivingRoom");
}

TEST_F(ConsoleTest, QuittingDoesNotWaitForARequestInFlight) {
  std::promise<void> arrived;
  const std::string url = "http://localhost:" + std::to_string(_port) + "/";
  // The handler asks the main thread for a value and would wait an hour for it. The main thread is
  // busy in this test and runs no frame, so Stop has to release the handler. The promise may be
  // set once, so one request at most may reach this handler.
  HttpServer server({url}, [&](const ConsoleRequest&) {
    arrived.set_value();
    return ConsoleAnswer{HttpUtil::GetFromMainThread([] { return 1; }, 3600) ? "answered" : "abandoned"};
  });
  server.Run();
  auto reply = Send("/");
  // Stop must not come before the request is in the handler, or the test would prove nothing.
  arrived.get_future().wait();
  server.Stop();
  EXPECT_THAT(reply.get(), Not(HasSubstr("answered")));
  EXPECT_EQ(Get("/"), "");
}

TEST_F(ConsoleTest, AGetterThatTimedOutStillRunsLater) {
  LaunchWithConsole();
  int runs = 0;
  // get() blocks the main thread until the 0.01 seconds are over, so no frame can run the getter
  // in time and the result is empty.
  EXPECT_FALSE(std::async(
                   std::launch::async, HttpUtil::GetFromMainThread, [&] { return ++runs; }, 0.01)
                   .get());
  // The getter is still queued and runs now, once in two frames. What it captures by reference
  // must therefore outlive the timeout.
  RunFrames(2);
  EXPECT_EQ(runs, 1);
  EXPECT_THAT(HttpUtil::GetLocalIPv4(), testing::Contains("127.0.0.1"));
}

}  // namespace
}  // namespace tollimo
