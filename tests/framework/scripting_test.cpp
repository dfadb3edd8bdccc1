/*
 * Runs small Lua snippets through the script layer and compares what comes back with JSON or error
 * text. The table-driven tests wrap each snippet in the main function of a new script with one
 * shared model as a global, so a change made to that model or to the data folder is seen by the
 * next snippet. Other tests store a script document, publish messages, and read the effect from
 * storage and the script log, so the order of their statements matters.
 */
#include "engine/resources/resources.h"
#include "engine/scene/frame_loop.h"
#include "framework/messaging/message_broker.h"
#include "framework/models/base_collection.h"
#include "framework/scripting/game_script_manager.h"
#include "framework/scripting/lua_script.h"
#include "framework/scripting/script_class.h"
#include "framework/scripting/vesk_lua_platform.h"
#include "framework/storage/local_storage.h"
#include "framework/util/documents.h"
#include "support/engine_test.h"

namespace tollimo {
namespace {

using testing::HasSubstr;

struct Toy : BaseModel {
  using BaseModel::BaseModel;
  BaseCollection<BaseModel> Parts{Get<JsonArray>("parts")};
  int Price() const { return GetInt("price"); }
  void SetPrice(int price) { Set("price", price); }
};

class ScriptTest : public EngineTest {
 protected:
  /// What the code returns, as JSON; or its error.
  std::string Run(const std::string& code) {
    try {
      const auto script = GameScriptManager::CreateScript("s1", "function main() " + code + " end");
      script->SetGlobal("toy", toy);
      return script->Execute("main").Serialize();
    } catch (const ScriptError& error) {
      return std::string("error: ") + error.what();
    }
  }

  void ExpectResults(std::initializer_list<std::pair<std::string, std::string>> cases) {
    for (const auto& [code, result] : cases) EXPECT_EQ(Run(code), result) << code;
  }
  void ExpectFailures(std::initializer_list<std::pair<std::string, std::string>> cases) {
    // The prefix keeps a returned string from passing for a failure, since that would begin with a
    // quote mark. An empty expected text accepts whatever error is raised.
    for (const auto& [code, error] : cases)
      EXPECT_THAT(Run(code), AllOf(testing::StartsWith("error: "), HasSubstr(error))) << code;
  }

  std::shared_ptr<Toy> toy = MakeModel<Toy>(Util::DeSerializeJSON(R"({"id":"ball","price":3,"parts":[{"id":"p"}]})"));
};

TEST_F(ScriptTest, ScriptsHearTheirPathsOnceHoweverOftenTheyAreReloaded) {
  engine::ReplaceFile(DataFolder() / "script", R"({"script":[{"name":"s1","uri":["//kitchen/milk_used","//app/xp"],
    "code":"function onMessage(path, p) localStorage.Increment('heard'); print(path, p and p.amt) end"}]})");
  // The manager is first asked for on the next line, so nothing listens yet: the count at the end
  // is 2, not 3.
  MessageBroker::Publish("//app/xp");
  GameScriptManager& first = GameScriptManager::Instance();
  MessageBroker::Publish("//kitchen/milk_used");
  // Had each of the three reloads added a listener beside the old one, the last message would be
  // heard four times and the count would be 5.
  first.Refresh();
  first.Refresh();
  GameScriptManager::Instance().Refresh();
  GameScriptManager::Instance();
  MessageBroker::Publish("//app/xp", {{"amt", 3}});

  EXPECT_EQ(LocalStorage::Instance().GetInt("heard"), 2);
  EXPECT_EQ(GameScriptManager::ScriptLog(), "[12:00:00] [s1] //kitchen/milk_used\tnil\n[12:00:00] [s1] //app/xp\t3\n");
}

TEST_F(ScriptTest, WhatAScriptSubscribesItselfIsNotDoubledByAReload) {
  engine::ReplaceFile(DataFolder() / "script", R"json({"script":[{"name":"s1",
    "code":"messageBroker.Subscribe('//app/xp', function() localStorage.Increment('heard') end)"}]})json");
  for (int round = 1; round <= 3; ++round) {
    GameScriptManager& manager = GameScriptManager::Instance();
    MessageBroker::Publish("//app/xp");
    // A subscription that outlived this reload would answer beside the new one, making the first
    // round's count 3 instead of 2.
    manager.Refresh();
    MessageBroker::Publish("//app/xp");
    EXPECT_EQ(LocalStorage::Instance().GetInt("heard"), 2 * round);
  }
}

TEST_F(ScriptTest, TheGameIsThereAsGlobals) {
  // In the broker case 2 and 3 are added before UnSubscribe and the 9 after it is not, hence 5.
  // The string array read back starts at index 0, unlike Lua's own sequences.
  ExpectResults({
      {"localStorage:SetInt('coins', 5) return localStorage.GetString('coins')", "\"5\""},
      {"localStorage.SetStringArray('l', {'a', 'b'}) return localStorage.GetStringArray('l')[0]", "\"a\""},
      {"return {deviceType, dateTime.UtcNow.Year, util.CurrentUTCTimestamp}", R"(["android",2025,1736942400])"},
      {"local d = dateTime.Now return {d < d.AddDays(1), d == dateTime.Now, tostring(d)}",
       R"([true,true,"01/15/2025 12:00:00"])"},
      {"return util.FilterList({1, 2, 3}, function(n) return n > 1 end)", "[2,3]"},
      {"return util.NormalizeJSONValue({a = {[true] = 1, b = {1.5, {}}}})", R"({"a":{"b":[1.5,{}]}})"},
      {"local n = 0 local function f(_, p) n = n + p.amt end messageBroker.Subscribe('//a', f) "
       "messageBroker.Publish('//a', {amt = 2}) messageBroker.Publish('//a', 'amt', '3') "
       "messageBroker.UnSubscribe('//a', f) messageBroker.Publish('//a', {amt = 9}) return n",
       "5"},
      {"messageBroker.Subscribe('//gone', function() error('too late') end)", "null"},
  });
  MessageBroker::Publish("//gone");
}

TEST_F(ScriptTest, DeclaredMembersAreReachedAndCheckTheirArguments) {
  ScriptClass<BaseCollection<BaseModel>>("Parts").Sequence();
  // Ask has no Toy parameter and Tag takes one first, yet scripts call both with a dot. Tag joins
  // the id ball and the 1 under n to ball1.
  ScriptClass<Toy>("Toy")
      .Extends<BaseModel>()
      .Property("Price", &Toy::Price, &Toy::SetPrice)
      .Property("Parts", &Toy::Parts)
      .Method("Ask", [](std::function<void(bool)> answer) { answer(true); })
      .Method("Tag", [](Toy& self, std::map<std::string, std::string> tags) { return *self.Id() + tags["n"]; });
  ExpectResults({
      {"toy.Price = toy.Price + 1 return toy:GetInt('price')", "4"},
      {"return {#toy.Parts, toy.Parts[0].Id, toy.Tag({n = 1}), tostring(toy.Unknown)}", R"([1,"p","ball1","nil"])"},
      {"local got toy.Ask(function(flag) got = flag end) return got", "true"},
      {"return (pcall(toy.GetInt))", "false"},
  });
  ExpectFailures({
      {"toy.Price = 'dear'", "s1:1: number expected, got 'dear'"},
      {"toy.Price = 1e30", "integer expected"},
      {"toy.Id = 'x'", "Toy has no writable Id"},
      {"toy.Tag({1, 2})", "dictionary expected"},
      {"return toy.Parts[1]", ""},
      {"return dateTime.Year", "DateTime expected"},
  });
  EXPECT_EQ(toy->Price(), 4);
}

TEST_F(ScriptTest, AnErrorIsLoggedAndReachesTheCallerAndTheScriptLivesOn) {
  EXPECT_THROW(GameScriptManager::CreateScript("broken", "this is not Lua"), ScriptError);
  EXPECT_THAT(LogText(), HasSubstr("Error in script broken"));

  // fail counts before it raises, and raises a table rather than a text; the count of 1 at the end
  // shows that the failed call's changes stay.
  LUAScript script(
      "s2", "count = 0 function fail() count = count + 1 error({}) end function isVisible() return count > 0 end");
  EXPECT_THROW(script.Execute("fail"), ScriptError);
  EXPECT_THROW(script.Execute("count"), ScriptError);
  EXPECT_TRUE(script.Execute<bool>("isVisible"));
  EXPECT_TRUE(script.IsMethodPresent("count"));
  EXPECT_FALSE(script.IsMethodPresent("onMessage"));
  EXPECT_EQ(script.GetGloabls()["count"], 1);
}

TEST_F(ScriptTest, NoScriptCanLeaveItsBoxOrStopTheGame) {
  std::filesystem::create_directory_symlink("/etc", DataFolder() / "link");
  ExpectResults({
      {"return os.execute('touch ' .. os.tmpname())", "-1"},
      {"return io.popen or require or package or debug", "null"},
      {"return load(string.dump(main), 'x', 'b') or loadstring(string.dump(main))", "null"},
      {"return getmetatable(util)", "false"},
  });
  // The endless pcall loop checks that pcall cannot swallow the limit. Sixty rounds of {t, t} make
  // only 61 tables, but written out as JSON they would be 2^60 copies of the innermost one.
  ExpectFailures({
      {"os.exit(0)", "cannot end the game"},
      {"io.open('/proc/self/mem', 'r+')", "not in the data folder"},
      {"io.lines('link/passwd')", "not in the data folder"},
      {"io.output('../outside')", "not in the data folder"},
      {"dofile('/etc/passwd')", "not in the data folder"},
      {"util.SerializeJsonDocToFile('../outside', {a = 1})", "not in the data folder"},
      {"while true do pcall(function() while true do end end) end", "too long"},
      {"local s = 'x' while true do s = s .. s end", "memory"},
      {"local t = {} t.t = t return t", "holds itself"},
      {"local t = {} for i = 1, 60 do t = {t, t} end return t", "too big"},
      {"messageBroker.Subscribe('//a', function() messageBroker.Publish('//a') end) messageBroker.Publish('//a')",
       "overflow"},
  });
  // A shell would have made this file: it is the name os.tmpname gives.
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / "luatemp"));
  EXPECT_FALSE(engine::FrameLoop::IsQuitRequested());
}

TEST_F(ScriptTest, NoScriptRunsOnWhereItsInstructionsAreNotCounted) {
  // Finalizers, message handlers, coroutines and the C loops of string functions could each slip
  // past a plain count of Lua instructions. fork gives each coroutine little to do but would start
  // about 2^60 of them, so the count has to span coroutines. The plain find would compare some 2e6
  // characters at each of some 2e6 places.
  ExpectFailures({
      {"setmetatable({}, {__gc = function() while true do end end})", "finalizer"},
      {"getmetatable(io.stdout).__gc = function() while true do end end", "attempt to index"},
      {"io.stdout.__index.__gc = function() while true do end end", "attempt to index"},
      {"local function spin() while true do end end xpcall(spin, spin)", "too long"},
      {"local function fork(n) for _ = 1, n > 0 and 2 or 0 do coroutine.wrap(fork)(n - 1) end end fork(60)",
       "too long"},
      {"return ('a'):rep(40):find(('(%a*)'):rep(20) .. 'b')", "pattern takes too long"},
      {"return ('a'):rep(60):gsub(('[^b]?'):rep(60) .. 'b', '')", "pattern takes too long"},
      {"return ('a'):rep(4e6):find(('a'):rep(2e6) .. 'b', 1, true)", "pattern takes too long"},
  });
  // The limits must leave ordinary use alone. In the match, -8 in a text of 12 characters starts
  // at position 5, the f; the bracketed part ends at 11, so the empty capture gives 12.
  ExpectResults({
      {"return setmetatable({}, {__index = {a = 1}}).a", "1"},
      {"return {xpcall(error, string.upper, 'no', 0)}", R"([false,"NO"])"},
      {"return {xpcall(math.modf, print, 1.5)}", "[true,1,0.5]"},
      {"return select(2, ('<key a>value</key> '):rep(1e4):gsub('<(%w+).->(.-)</%1>', '%2'))", "10000"},
      {"return {('say f(a(b))!'):match('%f[%a](%a)(%b())()', -8)}", R"x(["f","(a(b))",12])x"},
      {"return select(2, pcall(string.find, 'a', '[a'))", R"x("malformed pattern (missing ']')")x"},
  });
}

TEST_F(ScriptTest, FilesAndStreamsGoThroughThePlatform) {
  // The snippets build on each other's files: a is left by the first, so w+ in the second finds
  // and empties it. r+ creates the missing b, while w+ below fails on it, the reverse of C's
  // fopen.
  ExpectResults({
      {"local f = io.open(os.tmpname(), 'wb') f:write('return 7') f:close() os.rename('luatemp', 'a') return "
       "dofile('a')",
       "7"},
      {"io.open('a', 'w+'):close() io.open('b', 'r+'):close() return io.open('a'):read('*a')", "\"\""},
      {"io.write('quiet') return {os.remove('b'), io.read('*a')}", "[true,\"\"]"},
  });
  ExpectFailures({{"io.open('b', 'rb')", "No such file"},
                  {"io.open('b', 'w+')", "No such file"},
                  {"os.remove('b')", "no such file"}});

  std::string written;
  *VeskLuaPlatform::Instance().StandardOutput >> written;
  EXPECT_EQ(written, "quiet");
  EXPECT_EQ(GameScriptManager::ScriptLog(), "");
}

}  // namespace
}  // namespace tollimo
