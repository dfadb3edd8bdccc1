/*
 * Turns a template with Lua between <% and %> into an HTML page. A page is its layout followed by
 * its own text, both fetched on the main thread and cached. The blocks then run in order in one
 * interpreter, with the request's data in the global params, and their output takes their place in
 * the text. A statement may stretch over several blocks, which are joined until it is closed. An
 * error in a block replaces the whole page with its description.
 */
#include <map>
#include <mutex>

#include "devconsole/http_util.h"
#include "engine/resources/log.h"
#include "engine/resources/resources.h"
#include "framework/scripting/lua_interpreter.h"

namespace tollimo::HttpUtil {
namespace {

// The loops for and while need no entry of their own, because their bodies open with "do".
constexpr std::string_view LUA_DO = "do", LUA_IF = "if", LUA_REPEAT = "repeat", LUA_FUNCTION = "function";
constexpr std::string_view LUA_END = "end", LUA_UNTIL = "until ";
constexpr std::string_view LUA_TOKENS[] = {LUA_DO, LUA_END, LUA_FUNCTION, LUA_IF, LUA_REPEAT, LUA_UNTIL};

std::string_view CloserOf(std::string_view opener) { return opener == LUA_REPEAT ? LUA_UNTIL : LUA_END; }

/// Runs a page's blocks one after another in one interpreter.
class BlockRunner {
 public:
  explicit BlockRunner(const JsonObject& parameters) {
    _lua.SetPrintHandler([this](const std::string& text) { _output += text; });
    RegisterModules(&_lua);
    _lua.SetGlobal("params", parameters);
  }

  std::string Run(const std::string& code) {
    if (code.empty()) throw ScriptError("a block of the page is empty");
    // Output is cleared for each block, but the interpreter is not: globals that one block sets
    // can be read by the next.
    _output.clear();
    if (code.front() != '=') {
      _lua.Run(code, "page");
    } else {
      // A block that begins with = is an expression: "=params.name" runs as "return params.name",
      // and its first value is added to the output. A block of nothing but = signs becomes a bare
      // return and gives no value.
      const auto values = _lua.Run("return " + code.substr(std::min(code.find_first_not_of('='), code.size())), "page");
      if (!values.empty()) _output += values.front().AsString().value_or("");
    }
    return _output;
  }

 private:
  LuaInterpreter _lua{LuaInterpreter::Libraries::None};
  std::string _output;
};

void RunBlocks(std::string& page, const JsonObject& parameters) {
  BlockRunner runner(parameters);
  std::string code;
  // Where the first block of the run begins. Its output replaces all of its blocks, and the text between them.
  std::optional<std::size_t> run_start;
  for (std::size_t from = 0;;) {
    const std::size_t start = page.find("<%", from);
    const std::size_t end = page.find("%>", start);
    // With no opening mark, start is npos and the search from there fails as well, so one test
    // covers a missing start and a missing end.
    if (end == std::string::npos) return;
    if (!run_start) code.clear();
    // In "<%>" the closing mark begins one place after the opening one, so end - start - 2 would
    // wrap around without this test.
    if (end > start + 2) code.append(page, start + 2, end - start - 2);
    run_start = run_start.value_or(start);
    from = end + 2;
    // After "<% if x then %>" an if is still open, so the blocks up to "<% end %>" are added and
    // run as one piece of code.
    if (ShouldConsumeMore(code)) continue;
    const std::string output = runner.Run(code);
    page.replace(*run_start, from - *run_start, output);
    // Scanning goes on behind the output, which is therefore not searched for blocks itself. If a
    // run from 10 to 30 prints 4 characters, the next search starts at 14.
    from = *run_start + output.size();
    run_start.reset();
  }
}

}  // namespace

std::optional<std::string> ReadResource(const std::string& name) {
  static std::mutex lock;
  static std::map<std::string, std::optional<std::string>> _RESOURCES;
  // The lock is released before the main thread is asked, so two requests may both fetch a
  // template; emplace then keeps the first. A template found to have no text is remembered as
  // well.
  if (const std::lock_guard guard(lock); _RESOURCES.contains(name)) return _RESOURCES[name];
  const auto text = GetFromMainThread([name] { return Json(engine::Resources::Text("console/" + name)); });
  // A time-out says nothing about the template, so the next request asks again.
  if (!text) return std::nullopt;
  const std::lock_guard guard(lock);
  return _RESOURCES.emplace(name, text->AsString()).first->second;
}

ConsoleAnswer RenderDynamicPage(std::string page, const JsonObject& parameters) {
  try {
    if (!page.empty()) RunBlocks(page, parameters);
    return {page, ConsoleAnswer::HTML};
  } catch (const std::exception& error) {
    engine::Log::Error("[HttpUtil] " + DescribeError(error));
    return {DescribeError(error)};
  }
}

ConsoleAnswer RenderPage(const std::string& name, const JsonObject& parameters) {
  const auto page = ReadResource(name);
  const auto layout = page ? ReadResource("layout") : std::nullopt;
  return RenderDynamicPage(layout ? *layout + *page : "", parameters);
}

// Keeps a stack of open statements. "if a then for i=1,2 do end" pushes if and do, and end takes
// off the do, so the if remains and more is needed. A closer that does not fit the innermost
// opener is passed over.
bool ShouldConsumeMore(std::string_view code) {
  std::vector<std::string_view> open;
  int index = -1;
  for (auto token = GetNextToken(code, 0, index); !token.empty(); token = GetNextToken(code, index + 1, index)) {
    if (token != LUA_END && token != LUA_UNTIL) {
      open.push_back(token);
    } else if (!open.empty() && CloserOf(open.back()) == token) {
      open.pop_back();
    }
  }
  return !open.empty();
}

std::string_view GetNextToken(std::string_view code, int start, int& index) {
  std::string_view first;
  std::size_t first_at = code.npos;
  for (std::string_view token : LUA_TOKENS) {
    const std::size_t at = code.find(token, start);
    // The earliest match wins, and no two tokens can tie, since they all begin with different
    // letters. With no match the result is empty and index is -1.
    if (at < first_at) std::tie(first, first_at) = std::pair(token, at);
  }
  index = first.empty() ? -1 : static_cast<int>(first_at);
  return first;
}

std::string DescribeError(const std::exception& error) {
  return (dynamic_cast<const ScriptError*>(&error) ? "ScriptError: " : "Error: ") + std::string(error.what());
}

}  // namespace tollimo::HttpUtil
