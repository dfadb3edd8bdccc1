/*
 * Runs real requests against a loopback server and a file on disk, and checks what a finished
 * request reports. Each test sets up routes, fetches, and then reads the body, error, status or
 * headers from the fixture's single request. Redirects get the closest look: where they may lead,
 * and whether the method and body go along.
 */
#include "engine/net/http_request.h"

#include "engine/resources/deployment.h"
#include "engine/resources/resources.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace engine {
namespace {

class HttpRequestTest : public EngineTest {
 protected:
  HttpRequestTest() { ReplaceFile(DataFolder() / "file", "on disk"); }

  // The returned reference is to the fixture's one request and holds until the next call, which
  // replaces it. No request may be done right after its construction, not even one with an empty
  // address, so callers can rely on failures arriving later too.
  const HttpRequest& Fetch(HttpOptions options) {
    request.emplace(std::move(options));
    EXPECT_FALSE(request->IsDone());
    EXPECT_TRUE(AwaitReally([this] { return request->IsDone(); }));
    return *request;
  }
  void Redirect(const std::string& path, const std::string& to, int status = 302) {
    // The target and status are captured by copy, because the route answers after this function
    // has returned.
    server.Route(path, [=](const auto&) { return LoopbackServer::Reply{"moved", status, {{"Location", to}}}; });
  }

  LoopbackServer server;
  std::optional<HttpRequest> request;
  const std::string file_url = "file://" + (DataFolder() / "file").string();
};

TEST_F(HttpRequestTest, FollowsARedirectToTheBodyAndHeaders) {
  Redirect("/old", "/new?q=" + PercentEncode("a&b é"));
  server.Route("/new", [](const auto& in) {
    return LoopbackServer::Reply{in.query.at("q"), 200, {{"X-Source", "net"}}};
  });
  Fetch({server.Url("/old")});
  EXPECT_EQ(request->Error(), "");
  EXPECT_EQ(request->Body(), "a&b é");
  EXPECT_EQ(request->Header("x-SOURCE"), "net");
}

TEST_F(HttpRequestTest, ASignedBodyFollowsARedirectOnlyWithinItsOrigin) {
  LoopbackServer elsewhere;
  elsewhere.Answer("/", "stolen");
  // The port is what follows the last colon of the server's address. The addresses below reuse it,
  // so that they differ from the server in host or scheme alone.
  const std::string port = server.Url().substr(server.Url().rfind(':') + 1);
  for (const std::string& other : {elsewhere.Url("/"), "http://localhost:" + port + "/same",
                                   "https://127.0.0.1:" + port + "/same", "//127.0.0.2:" + port + "/same"}) {
    // A 307 keeps the method and body, so following it would hand the signed body to the other
    // address.
    Redirect("/api", other, 307);
    Fetch({.url = server.Url("/api"), .body = "signed"});
    EXPECT_EQ(request->Error(), "The server sent the request to another address") << other;
    EXPECT_EQ(request->Body(), "");
  }
  EXPECT_TRUE(elsewhere.Requests().empty());

  server.Route("/same",
               [](const LoopbackServer::Request& in) { return LoopbackServer::Reply{in.method + " " + in.body}; });
  const std::pair<int, std::string> cases[] = {
      {307, "POST signed"}, {308, "POST signed"}, {303, "GET "}, {302, "GET "}};
  for (const auto& [status, arrived] : cases) {
    Redirect("/api", "/same", status);
    EXPECT_EQ(Fetch({.url = server.Url("/api"), .body = "signed"}).Body(), arrived) << status;
    EXPECT_EQ(request->Status(), 200);
  }
}

TEST_F(HttpRequestTest, FailsWithoutABodyOrAStatusNumber) {
  server.Answer("/big", std::string(100'000, 'x'));
  server.NeverAnswer("/never");
  Redirect("/steal", file_url);
  Redirect("/loop", "/loop");
  const HttpOptions cases[] = {
      {.url = server.Url("/big"), .max_reply_bytes = 50'000},
      {.url = server.Url("/never"), .timeout = 0.05},
      {server.Url("/steal")},
      {server.Url("/loop")},
      {file_url, "a body"},
      {"http://127.0.0.1:403/"},
      {"gopher://127.0.0.1/"},
      {""},
  };
  for (const HttpOptions& options : cases) {
    // The pattern must match the whole text, so an empty error fails here as well as one with a
    // digit in it.
    EXPECT_THAT(Fetch(options).Error(), testing::MatchesRegex("[^0-9]+")) << options.url;
    EXPECT_EQ(request->Body(), "") << options.url;
  }
}

TEST_F(HttpRequestTest, OfflineOnlyFilesAreRead) {
  Deployment::Overlay(R"({"online": false})");
  EXPECT_NE(Fetch({server.Url("/a")}).Error(), "");
  // The request has to fail before anything is sent, not merely report an error afterwards.
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_EQ(Fetch({file_url}).Body(), "on disk");
}

}  // namespace
}  // namespace engine
