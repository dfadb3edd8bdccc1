#pragma once

#include <chrono>
#include <lua.hpp>
#include <map>

#include "framework/scripting/lua_interpreter.h"

namespace tollimo {

/// The inside of a LuaInterpreter. It is shared, so that a script that causes its own end can still return.
class LuaInterpreter::State : public std::enable_shared_from_this<State> {
 public:
  std::function<void(const std::string&)> print;

  State();
  ~State();
  static State& Of(lua_State* lua);

  void Protected(const std::function<void(lua_State*)>& work);
  /// The game's handle on the function at that place of the stack.
  std::shared_ptr<ScriptFunction> Hold(lua_State* lua, int index);
  void DropCallbacks();

 private:
  static void* Allocate(void* state, void* block, std::size_t oldSize, std::size_t newSize);
  static void Watch(lua_State* lua, lua_Debug* event);
  bool IsOutOfTime() const;

  std::size_t _bytes = 0;
  long _instructions = 0;
  std::chrono::steady_clock::time_point _wallDeadline;
  std::chrono::nanoseconds _processorDeadline{};
  int _depth = 0;
  /// Handles from before the last `DropCallbacks` are dead.
  int _generation = 0;
  std::map<const void*, std::weak_ptr<ScriptFunction>> _functions;
  /// References that the game has let go of. They are dropped at the next call, where Lua may safely fail.
  std::vector<int> _released;
  lua_State* _lua;
};

/// Values and functions between the game and a Lua stack. For use inside `LuaInterpreter::Protected`.
namespace scripting {

void Push(lua_State* lua, const Json& value);
/// Whole numbers become integers. A table whose first key is a number becomes a list, any other a dictionary of its
/// text keys. Throws ScriptError for a table that holds itself or is too big.
Json ToJson(lua_State* lua, int index);
/// Every value from that place to the top of the stack.
std::vector<Json> ToJsonFrom(lua_State* lua, int first);
/// Calls the function on top of the stack, and gives its first result.
Json CallTop(lua_State* lua, std::span<const Json> arguments);
/// Opens every standard library but debug and package, with the operating system behind VeskLuaPlatform.
void OpenSafeLibraries(lua_State* lua);
/// Has the string library's searches fail with an error when they would take too long.
void LimitPatterns(lua_State* lua);

/// Makes a function fit to be called by Lua, which knows no exceptions but its own.
template <lua_CFunction Function>
int Guarded(lua_State* lua) {
  try {
    return Function(lua);
  } catch (const std::exception& error) {
    return luaL_error(lua, "%s", error.what());
  }
}

}  // namespace scripting
}  // namespace tollimo
