/*
 * Carries values between the game and a Lua stack, in both directions. On the way in, a game
 * object becomes a userdata, and one metatable sends indexing, assignment and comparison on to the
 * members declared in the registry. On the way out, a Reader walks a value or a whole argument
 * list and counts what it makes against one limit. The metamethods join the two: they read their
 * arguments, call a member and push its result. They report errors by exceptions, so they are
 * registered through Guarded.
 */
#include <algorithm>
#include <cmath>

#include "framework/scripting/lua_state.h"
#include "framework/scripting/script_registry.h"

namespace tollimo::scripting {
namespace {

constexpr char HOST_METATABLE[] = "tollimo.object";
// One table may stand in many places, so a small script could otherwise make a value of any size.
constexpr int MAX_VALUES = 200'000;

// Gives a copy, which keeps the handle even if the member called with it lets Lua collect the
// userdata.
HostObject HostAt(lua_State* lua, int index) {
  const auto& host = *static_cast<HostObject*>(luaL_checkudata(lua, index, HOST_METATABLE));
  if (!host.type) throw ScriptError("the object has been collected");
  return host;
}

int Return(lua_State* lua, const Json& value) {
  Push(lua, value);
  return 1;
}

Json CallMember(const HostObject& host, const std::string& name, Role role, std::vector<Json> arguments = {}) {
  const Member member = FindMember(host, name, role);
  if (!member) throw ScriptError(TypeName(host) + " has no " + (role == Role::Setter ? "writable " : "") + name);
  return member.Call(std::move(arguments));
}

// A method knows its object, so that both `store.Save()` and `store:Save()` work.
int CallMethod(lua_State* lua) {
  const HostObject host = HostAt(lua, lua_upvalueindex(1));
  // `store:Save(3)` passes the object as argument 1, so the rest starts at 2; `store.Save(3)`
  // starts at 1.
  const int first = lua_rawequal(lua, 1, lua_upvalueindex(1)) ? 2 : 1;
  return Return(lua, CallMember(host, lua_tostring(lua, lua_upvalueindex(2)), Role::Method, ToJsonFrom(lua, first)));
}

int CallFunction(lua_State* lua) {
  const auto function = Json(HostAt(lua, lua_upvalueindex(1))).AsHost<ScriptFunction>();
  return Return(lua, function->Call(ToJsonFrom(lua, 1)));
}

int Index(lua_State* lua) {
  const HostObject host = HostAt(lua, 1);
  if (lua_type(lua, 2) == LUA_TNUMBER) return Return(lua, CallMember(host, "Item", Role::Method, ToJsonFrom(lua, 2)));
  const std::string name = luaL_checkstring(lua, 2);
  if (const Member getter = FindMember(host, name, Role::Getter)) return Return(lua, getter.Call({}));
  if (!FindMember(host, name, Role::Method)) return Return(lua, {});
  // The stack holds just the object and the name, which become the two upvalues that CallMethod
  // reads.
  lua_pushcclosure(lua, Guarded<CallMethod>, 2);
  return 1;
}

int Assign(lua_State* lua) {
  CallMember(HostAt(lua, 1), luaL_checkstring(lua, 2), Role::Setter, ToJsonFrom(lua, 3));
  return 0;
}

int Length(lua_State* lua) { return Return(lua, CallMember(HostAt(lua, 1), "Count", Role::Getter)); }

int Describe(lua_State* lua) {
  const HostObject host = HostAt(lua, 1);
  const Member describe = FindMember(host, "ToString", Role::Method);
  return Return(lua, describe && !describe.object.IsNull() ? describe.Call({}) : Json(TypeName(host)));
}

int Compare(lua_State* lua) {
  return CallMember(HostAt(lua, 1), "CompareTo", Role::Method, ToJsonFrom(lua, 2)).AsInt();
}
int IsLess(lua_State* lua) { return Return(lua, Compare(lua) < 0); }

// Each push makes a new userdata, so Lua itself would take two handles on one object as different.
// CompareTo is asked only within one type, so that objects of different types are simply unequal.
int IsEqual(lua_State* lua) {
  const HostObject a = HostAt(lua, 1);
  const HostObject b = HostAt(lua, 2);
  const bool comparable = *a.type == *b.type && FindMember(a, "CompareTo", Role::Method);
  return Return(lua, a == b || (comparable && Compare(lua) == 0));
}

// Emptied, not destroyed, so that a later use is an error.
int Collect(lua_State* lua) {
  *static_cast<HostObject*>(lua_touserdata(lua, 1)) = {};
  return 0;
}

void PushHost(lua_State* lua, const HostObject& host) {
  // The slot holds an empty object before any of the following calls can fail, and gets its value
  // only once the metatable with `__gc` is in place to release it.
  auto* slot = new (lua_newuserdata(lua, sizeof(HostObject))) HostObject;
  if (luaL_newmetatable(lua, HOST_METATABLE)) {
    static constexpr luaL_Reg OPERATIONS[] = {{"__index", Guarded<Index>}, {"__newindex", Guarded<Assign>},
                                              {"__len", Guarded<Length>},  {"__tostring", Guarded<Describe>},
                                              {"__eq", Guarded<IsEqual>},  {"__lt", Guarded<IsLess>},
                                              {"__gc", Collect},           {}};
    luaL_setfuncs(lua, OPERATIONS, 0);
    // Hides the metatable from scripts: getmetatable gives false, and setmetatable refuses.
    lua_pushboolean(lua, false);
    lua_setfield(lua, -2, "__metatable");
  }
  lua_setmetatable(lua, -2);
  *slot = host;
  if (*host.type == typeid(ScriptFunction)) lua_pushcclosure(lua, Guarded<CallFunction>, 1);
}

// Both directions recurse through here. Each level leaves values on the Lua stack while the next
// one works, so room is reserved level by level.
void Descend(lua_State* lua, int depth) {
  if (depth > Json::MAX_DEPTH) throw ScriptError("the table is nested too deeply, or holds itself");
  luaL_checkstack(lua, LUA_MINSTACK, nullptr);
}

void PushValue(lua_State* lua, const Json& value, int depth) {
  Descend(lua, depth);
  if (const auto* text = value.GetIf<std::string>()) {
    lua_pushlstring(lua, text->data(), text->size());
  } else if (value.IsNumber()) {
    lua_pushnumber(lua, *value.Number());
  } else if (value.Is<bool>()) {
    lua_pushboolean(lua, value.AsBool());
  } else if (const auto* host = value.GetIf<HostObject>()) {
    PushHost(lua, *host);
  } else if (value.IsNull()) {
    lua_pushnil(lua);
  } else {
    lua_newtable(lua);
    for (const auto& [key, member] : value.AsObject()) {
      lua_pushlstring(lua, key.data(), key.size());
      PushValue(lua, member, depth + 1);
      lua_rawset(lua, -3);
    }
    const JsonArray list = value.AsArray();
    // Lists keep the game's numbering: three values get the keys 0, 1 and 2.
    for (int i = 0; i < list.Count(); ++i) {
      PushValue(lua, list[i], depth + 1);
      lua_rawseti(lua, -2, i);
    }
  }
}

class Reader {
 public:
  explicit Reader(lua_State* lua) : _lua(lua) {}

  Json Read(int index, int depth) {
    Descend(_lua, depth);
    if (++_values > MAX_VALUES) throw ScriptError("the table is too big");
    switch (lua_type(_lua, index)) {
      case LUA_TBOOLEAN:
        return lua_toboolean(_lua, index) != 0;
      case LUA_TNUMBER:
        return ReadNumber(lua_tonumber(_lua, index));
      case LUA_TSTRING:
        return ReadText(index);
      case LUA_TTABLE:
        // Made absolute, since the walk pushes keys and values, which would shift a place counted
        // from the top.
        return ConvertToDictionary(lua_absindex(_lua, index), depth);
      case LUA_TFUNCTION:
        return LuaInterpreter::State::Of(_lua).Hold(_lua, index);
      default:
        return luaL_testudata(_lua, index, HOST_METATABLE) ? Json(HostAt(_lua, index)) : Json();
    }
  }

 private:
  static Json ReadNumber(double number) {
    // Up to 2^53 a double holds each whole number exactly: 3.0 becomes the integer 3, while 2.5,
    // infinity and NaN stay as they are.
    const bool whole = std::abs(number) <= 0x1p53 && number == std::floor(number);
    return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
  }

  std::string ReadText(int index) {
    std::size_t length = 0;
    const char* text = lua_tolstring(_lua, index, &length);
    // Long text counts toward the limit too: 1000 bytes add 3.
    _values += static_cast<int>(length / 256);
    return {text, length};
  }

  Json ConvertToDictionary(int table, int depth) {
    JsonObject dictionary = JsonObject::New();
    std::vector<std::pair<double, Json>> list;
    std::optional<bool> isList;
    for (lua_pushnil(_lua); lua_next(_lua, table); lua_pop(_lua, 1)) {
      const int keyType = lua_type(_lua, -2);
      // The first key decides for the whole table. A list gets the values under other keys at its
      // end, and a dictionary drops those whose key is not text.
      if (!isList) isList = keyType == LUA_TNUMBER;
      if (*isList) {
        const double place = keyType == LUA_TNUMBER ? lua_tonumber(_lua, -2) : HUGE_VAL;
        list.emplace_back(place, Read(-1, depth + 1));
      } else if (keyType == LUA_TSTRING) {
        // Only a text key is read as text: lua_tolstring would change a number in place and
        // confuse lua_next.
        dictionary.Set(ReadText(-2), Read(-1, depth + 1));
      }
    }
    if (list.empty()) return dictionary;

    // Lua walks the key 0, with which the game's own lists begin, after all the others.
    std::stable_sort(list.begin(), list.end(), [](const std::pair<double, Json>& a, const std::pair<double, Json>& b) {
      return a.first < b.first;
    });
    // Only the order of the keys counts, so the keys 1 and 5 give a list of two.
    JsonArray values = JsonArray::New();
    for (auto& entry : list) values.Add(std::move(entry.second));
    return values;
  }

  lua_State* _lua;
  int _values = 0;
};

}  // namespace

void Push(lua_State* lua, const Json& value) { PushValue(lua, value, 0); }

Json ToJson(lua_State* lua, int index) { return Reader(lua).Read(index, 0); }

std::vector<Json> ToJsonFrom(lua_State* lua, int first) {
  // One reader for all, so that the arguments share one limit.
  Reader reader(lua);
  std::vector<Json> values;
  for (int i = first; i <= lua_gettop(lua); ++i) values.push_back(reader.Read(i, 0));
  return values;
}

// The result stays on the stack, for the caller to clear. An error in the function passes through
// here as Lua's own.
Json CallTop(lua_State* lua, std::span<const Json> arguments) {
  for (const Json& argument : arguments) Push(lua, argument);
  lua_call(lua, static_cast<int>(arguments.size()), 1);
  return ToJson(lua, -1);
}

}  // namespace tollimo::scripting
