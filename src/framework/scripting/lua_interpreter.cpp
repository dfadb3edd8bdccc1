/*
 * Runs Lua code under limits on instructions, time and memory. LuaInterpreter is a thin front: its
 * methods pass their stack work to State::Protected, which runs it inside lua_pcall and throws
 * what went wrong as a ScriptError. Allocate enforces the memory limit, and Watch, a Lua hook, the
 * other two. A function handed to the game by Hold refers to its State weakly and carries a
 * generation number, so it gives null once the interpreter is gone or DropCallbacks has been
 * called.
 */
#include "framework/scripting/lua_interpreter.h"

#include <cstdlib>
#include <ctime>

#include "framework/scripting/lua_state.h"
#include "framework/scripting/vesk_lua_platform.h"

namespace tollimo {
namespace {

using State = LuaInterpreter::State;

// Far beyond any honest script, and still well under a second.
constexpr long MAX_INSTRUCTIONS = 20'000'000;
// For few but costly instructions. It is the thread's own time, so that a busy machine fails no script.
constexpr std::chrono::seconds MAX_TIME{2};
constexpr int INSTRUCTIONS_PER_CHECK = 100;
constexpr int WATCHED_EVENTS = LUA_MASKCOUNT | LUA_MASKCALL;
constexpr std::size_t MAX_BYTES = 64 << 20;

std::chrono::nanoseconds ProcessorTime() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

int RunWork(lua_State* lua) {
  const auto& work = *static_cast<const std::function<void(lua_State*)>*>(lua_touserdata(lua, 1));
  // The work must find an empty stack: Run and Globals count from index 1.
  lua_pop(lua, 1);
  work(lua);
  return 0;
}

int Print(lua_State* lua) {
  std::string line;
  for (int i = 1, count = lua_gettop(lua); i <= count; ++i) {
    std::size_t length = 0;
    const char* text = luaL_tolstring(lua, i, &length);
    if (!text) throw ScriptError("'__tostring' must return a string");
    line.append(i > 1 ? "\t" : "").append(text, length);
    lua_pop(lua, 1);
  }
  if (const auto print = State::Of(lua).print) print(line);
  return 0;
}

}  // namespace

// Lua already calls Allocate from inside lua_newstate, so _bytes must have its starting value
// before _lua is initialised.
State::State() : _lua(lua_newstate(Allocate, this)) {
  if (!_lua) throw ScriptError("Not enough memory for a script");
}

State::~State() { lua_close(_lua); }

State& State::Of(lua_State* lua) {
  void* state = nullptr;
  lua_getallocf(lua, &state);
  return *static_cast<State*>(state);
}

void* State::Allocate(void* state, void* block, std::size_t oldSize, std::size_t newSize) {
  std::size_t& bytes = static_cast<State*>(state)->_bytes;
  // For a new block Lua passes a type code here and not a size.
  if (!block) oldSize = 0;
  void* resized = nullptr;
  if (newSize == 0) {
    std::free(block);
  } else if ((newSize > oldSize && newSize - oldSize > MAX_BYTES - bytes) ||
             !(resized = std::realloc(block, newSize))) {
    // With 60 MiB in use, growing a block from 1 to 6 MiB asks for 5 where 4 are left, and is
    // refused. Lua then collects garbage and tries again before it raises a memory error.
    return nullptr;
  }
  // Unsigned arithmetic serves shrinking too: going from 100 to 40 adds a huge number that wraps
  // around to 60 less.
  bytes += newSize - oldSize;
  return resized;
}

// The wall clock is asked first, because it is much cheaper to read.
bool State::IsOutOfTime() const {
  return std::chrono::steady_clock::now() > _wallDeadline && ProcessorTime() > _processorDeadline;
}

// Calls are watched too: a coroutine starts a count of its own, and may end before its first check.
void State::Watch(lua_State* lua, lua_Debug* event) {
  State& state = Of(lua);
  if (event->event == LUA_HOOKCOUNT) state._instructions += lua_gethookcount(lua);
  const bool spent = state._instructions > MAX_INSTRUCTIONS || state.IsOutOfTime();
  // Once it is spent every instruction fails, so that no pcall can carry on.
  const int interval = spent ? 1 : INSTRUCTIONS_PER_CHECK;
  // Setting the hook restarts Lua's countdown. Done at every call event, it would keep a script
  // that calls often from ever reaching a count.
  if (interval != lua_gethookcount(lua)) lua_sethook(lua, Watch, WATCHED_EVENTS, interval);
  if (spent) luaL_error(lua, "the script runs for too long");
}

void State::Protected(const std::function<void(lua_State*)>& work) {
  // The work may let go of the last LuaInterpreter, and the Lua state must not be closed under it.
  const auto keepAlive = shared_from_this();
  if (!lua_checkstack(_lua, LUA_MINSTACK)) throw ScriptError("stack overflow");
  // Only the outermost call starts the limits. When a script calls the game and the game calls
  // back, the inner call spends the same budget.
  if (_depth++ == 0) {
    _instructions = 0;
    _wallDeadline = std::chrono::steady_clock::now() + MAX_TIME;
    _processorDeadline = ProcessorTime() + MAX_TIME;
    lua_sethook(_lua, Watch, WATCHED_EVENTS, INSTRUCTIONS_PER_CHECK);
  }
  std::function<void(lua_State*)> tidyAndWork = [&](lua_State* lua) {
    // References are given back here, under lua_pcall, and not in the deleter of Hold, which runs
    // whenever the game drops its function.
    for (const int reference : std::exchange(_released, {})) luaL_unref(lua, LUA_REGISTRYINDEX, reference);
    work(lua);
  };
  lua_pushcfunction(_lua, scripting::Guarded<RunWork>);
  lua_pushlightuserdata(_lua, &tidyAndWork);
  const int status = lua_pcall(_lua, 1, 0, 0);
  --_depth;
  if (status == LUA_OK) return;

  // Only a real string is read, so error({}) in a script gives the fallback text. The message is
  // copied before the pop, after which Lua may free it.
  const std::string message = lua_type(_lua, -1) == LUA_TSTRING ? lua_tostring(_lua, -1) : "an error without a text";
  lua_pop(_lua, 1);
  throw ScriptError(message);
}

// Gives the same ScriptFunction for the same Lua function while one is still held, so callers can
// compare by address. The registry reference keeps the Lua function alive, and with it the address
// that serves as the key.
std::shared_ptr<ScriptFunction> State::Hold(lua_State* lua, int index) {
  const void* const identity = lua_topointer(lua, index);
  if (const auto known = _functions.find(identity); known != _functions.end()) return known->second.lock();

  lua_pushvalue(lua, index);
  const int reference = luaL_ref(lua, LUA_REGISTRYINDEX);
  const auto call = [weak = weak_from_this(), generation = _generation, reference](std::span<const Json> arguments) {
    Json result;
    if (const auto state = weak.lock(); state && state->_generation == generation) {
      state->Protected([&](lua_State* main) {
        lua_rawgeti(main, LUA_REGISTRYINDEX, reference);
        result = scripting::CallTop(main, arguments);
      });
    }
    return result;
  };
  const auto release = [weak = weak_from_this(), generation = _generation, identity,
                        reference](ScriptFunction* function) {
    if (const auto state = weak.lock()) {
      // After DropCallbacks the key may already belong to a newer ScriptFunction, whose entry must
      // stay. The reference is this one's own and is given back either way.
      if (state->_generation == generation) state->_functions.erase(identity);
      state->_released.push_back(reference);
    }
    delete function;
  };
  std::shared_ptr<ScriptFunction> function(new ScriptFunction{call}, release);
  _functions[identity] = function;
  return function;
}

void State::DropCallbacks() {
  ++_generation;
  _functions.clear();
}

LuaInterpreter::LuaInterpreter(Libraries libraries) : _state(std::make_shared<State>()) {
  SetPrintHandler([](const std::string& line) { VeskLuaPlatform::Instance().DefaultPrint(line); });
  Protected([libraries](lua_State* lua) {
    if (libraries == Libraries::AllButDebug) scripting::OpenSafeLibraries(lua);
    lua_register(lua, "print", scripting::Guarded<Print>);
  });
}

// A running call can keep the State alive past this point, and must not print through a handler
// whose owner may be gone.
LuaInterpreter::~LuaInterpreter() { _state->print = nullptr; }

void LuaInterpreter::SetPrintHandler(std::function<void(const std::string&)> handler) {
  _state->print = std::move(handler);
}

void LuaInterpreter::DropCallbacks() { _state->DropCallbacks(); }

void LuaInterpreter::Protected(const std::function<void(lua_State*)>& work) { _state->Protected(work); }

std::vector<Json> LuaInterpreter::Run(std::string_view code, const std::string& chunkName) {
  std::vector<Json> results;
  Protected([&](lua_State* lua) {
    // "t" accepts source text only. The "=" makes Lua show the chunk name unchanged in its
    // messages.
    if (luaL_loadbufferx(lua, code.data(), code.size(), ("=" + chunkName).c_str(), "t") != LUA_OK) lua_error(lua);
    lua_call(lua, 0, LUA_MULTRET);
    results = scripting::ToJsonFrom(lua, 1);
  });
  return results;
}

Json LuaInterpreter::Call(const std::string& name, std::span<const Json> arguments) {
  Json result;
  Protected([&](lua_State* lua) {
    lua_getglobal(lua, name.c_str());
    if (!lua_isfunction(lua, -1)) throw ScriptError("'" + name + "' is not a function");
    result = scripting::CallTop(lua, arguments);
  });
  return result;
}

void LuaInterpreter::SetGlobal(const std::string& name, const Json& value) {
  Protected([&](lua_State* lua) {
    scripting::Push(lua, value);
    lua_setglobal(lua, name.c_str());
  });
}

Json LuaInterpreter::GetGlobal(const std::string& name) {
  Json value;
  Protected([&](lua_State* lua) {
    lua_getglobal(lua, name.c_str());
    value = scripting::ToJson(lua, -1);
  });
  return value;
}

bool LuaInterpreter::HasGlobal(const std::string& name) {
  bool present = false;
  Protected([&](lua_State* lua) {
    lua_getglobal(lua, name.c_str());
    present = !lua_isnil(lua, -1);
  });
  return present;
}

JsonObject LuaInterpreter::Globals() {
  JsonObject globals = JsonObject::New();
  Protected([&](lua_State* lua) {
    lua_pushglobaltable(lua);
    // The table is at 1, the key at 2 and the value at 3. Cutting back to 2 leaves the key, from
    // which lua_next goes on.
    for (lua_pushnil(lua); lua_next(lua, 1); lua_settop(lua, 2)) {
      // Reading a number key with lua_tostring would turn it into a string in place and confuse
      // lua_next.
      if (lua_type(lua, 2) != LUA_TSTRING) continue;
      try {
        globals.Set(lua_tostring(lua, 2), scripting::ToJson(lua, 3));
      } catch (const ScriptError&) {
        // Such as _G, which holds itself.
        globals.Set(lua_tostring(lua, 2), "table");
      }
    }
  });
  return globals;
}

}  // namespace tollimo
