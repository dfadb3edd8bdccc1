#include <lauxlib.h>
#include <lua.h>

#include <utility>

#include "devconsole/controllers.h"
#include "devconsole/http_util.h"
#include "framework/scripting/lua_interpreter.h"

namespace tollimo {
namespace {

/// Whether the only thing wrong with the code is that it stops too soon.
bool IsUnfinished(LuaInterpreter& interpreter, const std::string& code) {
  bool unfinished = false;
  interpreter.Protected([&](lua_State* lua) {
    unfinished = luaL_loadbufferx(lua, code.data(), code.size(), "=console", "t") == LUA_ERRSYNTAX &&
                 std::string_view(lua_tostring(lua, -1)).ends_with("<eof>");
  });
  return unfinished;
}

std::string DisplayText(const Json& value) {
  return value.IsNull() ? "nil" : value.Is<bool>() ? value.Serialize() : value.ToString();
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
  for (const Json& value : REPL_SCRIPT->Run(code, "console")) shown = (shown ? *shown + "\t" : "") + DisplayText(value);
  return shown;
}

}  // namespace tollimo
