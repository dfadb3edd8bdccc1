/*
 * Gives page templates their Lua globals: a fixed choice of library functions, set without their
 * library's name, so that a page writes concat and not table.concat. The functions are taken once
 * from a temporary interpreter and then registered in each interpreter that renders a page. An
 * added function, unicode, reads characters where string.byte would read bytes.
 */
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <map>

#include "devconsole/http_util.h"
#include "framework/scripting/lua_interpreter.h"
#include "framework/util/text.h"

namespace tollimo::HttpUtil {
namespace {

/// By library. Besides these there are `print`, which is the interpreter's own, and `unicode`.
constexpr std::pair<const char*, const char*> LUA_METHODS[] = {
    {"_G", "assert collectgarbage error select tonumber tostring type ipairs pairs next"},
    {"table", "concat insert pack remove sort unpack"},
    {"string", "dump find format gmatch gsub len lower match rep reverse sub upper"},
    {"coroutine", "create resume running status wrap yield"},
    {"math",
     "abs acos asin atan atan2 ceil cos cosh deg exp floor fmod frexp ldexp log max min modf pow rad random "
     "randomseed sin sinh sqrt tan tanh"}};

/// `string.byte`, for the characters of UTF-8 text.
int Unicode(lua_State* lua) {
  std::size_t size = 0;
  const char* bytes = luaL_checklstring(lua, 1, &size);
  std::vector<int> codes;
  for (std::string_view text(bytes, size); !text.empty();) {
    // At least one byte is consumed even where no character length is found, so the loop always
    // reaches the end of the text.
    const std::size_t length = std::max<std::size_t>(1, Util::Utf8CharacterLength(text));
    // The lead byte loses its length bits, and each following byte adds six. For C3 A9 the length
    // is 2, so C3 & 1F gives 3, and 3 * 64 + 41 is 233, the code of é.
    int code = static_cast<unsigned char>(text[0]) & (length == 1 ? 0xFF : 0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) code = code << 6 | (text[i] & 0x3F);
    codes.push_back(code);
    text.remove_prefix(length);
  }
  const auto count = std::ssize(codes);
  // Places count from 1, and negative ones from the end: in a text of 5 characters, -1 is place 5.
  const auto from_start = [&](lua_Integer place) { return place < 0 ? count + place + 1 : place; };
  const lua_Integer first = from_start(luaL_optinteger(lua, 2, 1));
  // Without a third argument the range ends where it begins, which gives one character. Ends
  // beyond the text are cut to it, and an empty range returns nothing.
  const lua_Integer last = std::min(from_start(luaL_optinteger(lua, 3, first)), count);
  int pushed = 0;
  for (lua_Integer place = std::max<lua_Integer>(first, 1); place <= last; ++place, ++pushed) {
    // Lua promises a C function few free stack slots, so room is made before each push.
    luaL_checkstack(lua, 1, "string slice too long");
    lua_pushinteger(lua, codes[place - 1]);
  }
  return pushed;
}

/// Taken from a sandboxed interpreter, so that a page gets the same guarded functions as a script, and no others.
std::map<std::string, lua_CFunction> ReadMethods() {
  std::map<std::string, lua_CFunction> methods{{"unicode", Unicode}};
  LuaInterpreter().Protected([&](lua_State* lua) {
    for (const auto& [library, names] : LUA_METHODS) {
      lua_getglobal(lua, library);
      for (const std::string& name : Util::Split(names, ' ')) {
        lua_getfield(lua, -1, name.c_str());
        // Only the bare function pointer is carried over. A function written in Lua has none, and
        // one with an upvalue would lose it in another interpreter, so both are refused, as is a
        // name that does not exist.
        if (!lua_iscfunction(lua, -1) || lua_getupvalue(lua, -1, 1)) luaL_error(lua, "cannot lend %s", name.c_str());
        methods[name] = lua_tocfunction(lua, -1);
        lua_pop(lua, 1);
      }
    }
  });
  return methods;
}

}  // namespace

void RegisterModules(LuaInterpreter* interpreter) {
  if (!interpreter) return;
  // Read at the first call and kept; being static, the table can be used below by a lambda that
  // captures nothing.
  static const auto methods = ReadMethods();
  interpreter->Protected([](lua_State* lua) {
    lua_pushglobaltable(lua);
    lua_setglobal(lua, "_G");
    lua_pushstring(lua, LUA_VERSION);
    lua_setglobal(lua, "_VERSION");
    for (const auto& [name, function] : methods) lua_register(lua, name.c_str(), function);
  });
}

}  // namespace tollimo::HttpUtil
