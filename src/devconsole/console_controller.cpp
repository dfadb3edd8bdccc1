#include <utility>

#include "devconsole/controllers.h"
#include "devconsole/http_util.h"
#include "framework/scripting/lua_state.h"

namespace tollimo {
namespace {

int Compile(lua_State* lua, const std::string& code) {
  return luaL_loadbufferx(lua, code.data(), code.size(), "=console", "t");
}

/// Whether the only thing wrong with the code is that it stops too soon.
bool IsUnfinished(LuaInterpreter& interpreter, const std::string& code) {
  bool unfinished = false;
  interpreter.Protected([&](lua_State* lua) {
    unfinished = Compile(lua, code) == LUA_ERRSYNTAX && std::string_view(lua_tostring(lua, -1)).ends_with("<eof>");
  });
  return unfinished;
}

/// A table's contents as JSON; anything else, and a table that JSON cannot say, as `tostring` gives it.
std::string DisplayText(lua_State* lua, int index) {
  const int top = lua_gettop(lua);
  try {
    if (lua_istable(lua, index)) return scripting::ToJson(lua, index).Serialize();
  } catch (const std::runtime_error&) {
    lua_settop(lua, top);
  }
  const char* shown = luaL_tolstring(lua, index, nullptr);
  std::string text = shown ? shown : "";
  lua_settop(lua, top);
  return text;
}

}  // namespace

ConsoleController::ConsoleController() { Initialize(); }

ConsoleController::~ConsoleController() = default;

void ConsoleController::Initialize() {
  const std::lock_guard lock(_lock);
  if (REPL_SCRIPT) return;
  REPL_SCRIPT = std::make_unique<LuaInterpreter>();
  HttpUtil::RegisterModules(REPL_SCRIPT.get());
  REPL_SCRIPT->SetPrintHandler([this](const std::string& text) { REPL_RESULT += text; });
}

ConsoleAnswer ConsoleController::Render(const ConsoleRequest& request) {
  if (request.LowerSegment(2) != "execute") return HttpUtil::RenderPage("console", HttpUtil::GetApplicationData());
  const std::string command = request.Query("cmd").value_or("");
  try {
    return {command.empty() ? "" : ExecuteCommand(command)};
  } catch (const std::exception& error) {
    return {HttpUtil::DescribeError(error) + "\n\n>"};
  }
}

std::string ConsoleController::ExecuteCommand(const std::string& command) {
  const std::lock_guard lock(_lock);
  REPL_RESULT.clear();
  const auto value = Evaluate(command);
  const std::string printed = REPL_RESULT.empty() ? "" : REPL_RESULT + "\n";
  return command + "\n" + printed + value.value_or("") + "\n" + (_unfinished.empty() ? ">" : ">>");
}

std::optional<std::string> ConsoleController::Evaluate(const std::string& command) {
  const std::string code = std::exchange(_unfinished, {}) + command;
  if (IsUnfinished(*REPL_SCRIPT, code)) {
    _unfinished = code + "\n";
    return std::nullopt;
  }
  std::optional<std::string> shown;
  REPL_SCRIPT->Protected([&](lua_State* lua) {
    if (Compile(lua, code) != LUA_OK) lua_error(lua);
    lua_call(lua, 0, LUA_MULTRET);
    luaL_checkstack(lua, LUA_MINSTACK, nullptr);
    for (int i = 1; i <= lua_gettop(lua); ++i) shown = (shown ? *shown + "\t" : "") + DisplayText(lua, i);
  });
  return shown;
}

}  // namespace tollimo
