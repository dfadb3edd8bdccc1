/*
 * Runs Lua code and lets it call C++ functions. Register keeps each function in a list and gives
 * Lua a closure that points to it; a call wraps the Lua stack in Arguments, and Pusher turns the
 * Result back into a Lua value. Errors cross both ways: a C++ exception becomes a Lua error, and a
 * Lua error that reaches Call is thrown as a runtime_error.
 */
#include "playtest/script.h"

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <stdexcept>

namespace playtest {
namespace {

// One overload for each alternative of Result. Each leaves exactly one value on the stack, which
// the fixed return of 1 in Register relies on.
struct Pusher {
  lua_State* lua;

  void operator()(std::monostate) const { lua_pushnil(lua); }
  void operator()(bool flag) const { lua_pushboolean(lua, flag); }
  void operator()(double number) const { lua_pushnumber(lua, number); }
  void operator()(const std::string& text) const { lua_pushlstring(lua, text.data(), text.size()); }
  void operator()(const std::vector<std::string>& texts) const {
    lua_newtable(lua);
    for (int i = 0; i < std::ssize(texts); ++i) {
      (*this)(texts[i]);
      // The text just pushed is on top, so the table is at -2. Lua counts from 1, hence i + 1.
      lua_rawseti(lua, -2, i + 1);
    }
  }
};

// Runs as pcall's message handler, while the failed calls are still on the stack to be listed.
// Level 1 leaves out the handler itself.
int AddTraceback(lua_State* lua) {
  luaL_traceback(lua, lua, lua_tostring(lua, 1), 1);
  return 1;
}

}  // namespace

// An explicit nil counts as missing, so the fallback is used for it too.
bool Arguments::Has(int index) const { return !lua_isnoneornil(_lua, index); }
// Strict about the type: the string "5" is no number here, although Number would convert it.
bool Arguments::IsNumber(int index) const { return lua_type(_lua, index) == LUA_TNUMBER; }
double Arguments::Number(int index) const { return luaL_checknumber(_lua, index); }
std::string Arguments::Text(int index) const { return luaL_checkstring(_lua, index); }

Script::Script() : _lua(luaL_newstate()) { luaL_openlibs(_lua); }

// Closing comes before the members are destroyed, so finalizers that run in it can still reach
// _functions.
Script::~Script() { lua_close(_lua); }

void Script::Register(const char* name, Function function) {
  // Lua holds a bare pointer to the function. A list never moves its elements as it grows; a
  // vector would leave earlier pointers dangling.
  lua_pushlightuserdata(_lua, &_functions.emplace_back(std::move(function)));
  const auto call = [](lua_State* lua) {
    try {
      const auto& defined = *static_cast<Function*>(lua_touserdata(lua, lua_upvalueindex(1)));
      std::visit(Pusher{lua}, defined(Arguments(lua)));
      return 1;
    } catch (const std::exception& error) {
      // The "%s" keeps a percent sign in the message from being read as a format.
      return luaL_error(lua, "%s", error.what());
    }
  };
  lua_pushcclosure(_lua, call, 1);
  lua_setglobal(_lua, name);
}

void Script::SetNumber(const char* name, double value) {
  lua_pushnumber(_lua, value);
  lua_setglobal(_lua, name);
}

void Script::Run(const std::string& code) { Call(luaL_loadbuffer(_lua, code.data(), code.size(), "=playtest")); }

void Script::RunFile(const std::filesystem::path& file) {
  lua_getglobal(_lua, "package");
  // A script in a folder of scripts finds the lib/ of the folder above too.
  const auto folder = std::filesystem::absolute(file).parent_path();
  // Replaces the whole search path. For plays/night/a.lua, require looks in plays/night/lib/ and
  // then plays/lib/.
  lua_pushstring(_lua, ((folder / "lib/?.lua").string() + ";" + (folder.parent_path() / "lib/?.lua").string()).c_str());
  lua_setfield(_lua, -2, "path");
  lua_pop(_lua, 1);
  Call(luaL_loadfile(_lua, file.c_str()));
}

// Expects what the load left on top of the stack: the chunk, or an error message. The handler goes
// beneath it, at -2, where pcall is told to find it. A failed load skips the call, and its message
// is thrown.
void Script::Call(int load_status) {
  lua_pushcfunction(_lua, AddTraceback);
  lua_insert(_lua, -2);
  if (load_status != LUA_OK || lua_pcall(_lua, 0, 0, -2) != LUA_OK) {
    throw std::runtime_error(luaL_tolstring(_lua, -1, nullptr));
  }
  lua_pop(_lua, 1);
}

}  // namespace playtest
