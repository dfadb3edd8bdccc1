/*
 * Opens Lua's standard libraries for an interpreter and puts VeskLuaPlatform between them and the
 * system. OpenSafeLibraries first opens the plain libraries, then swaps several os functions for
 * calls bound to the platform, and last runs PRELUDE, which keeps the originals it needs in locals
 * and leaves wrappers in their place. This order matters: the interpreter's constructor does it
 * all before a script can run, so no script gets to keep an original.
 */
#include <mutex>

#include "framework/scripting/lua_state.h"
#include "framework/scripting/script_registry.h"
#include "framework/scripting/vesk_lua_platform.h"

namespace tollimo::scripting {
namespace {

constexpr std::streamoff MAX_STREAM_BYTES = 16 << 20;

// Every standard function that would reach the operating system by itself is replaced or taken away. Compiled chunks
// are refused, because a forged one can run native code.
constexpr std::string_view PRELUDE = R"lua(
local open, stdin, stdout, stderr = ...
local load, type, error, input, output, lines = load, type, error, io.input, io.output, io.lines
local function opened(file, mode) return type(file) == "string" and open(file, mode) or file end
local function checked(file) return type(file) == "number" and error("file name expected", 3) or file end

io.open, io.popen, io.stdin, io.stdout, io.stderr = open, nil, stdin, stdout, stderr
input(stdin)
output(stdout)
function io.input(file) return input(opened(checked(file), "r")) end
function io.output(file) return output(opened(checked(file), "w")) end
function io.lines(name, ...)
  if name == nil then return lines(nil, ...) end
  return open(name, "r"):lines(...)
end

function _G.load(chunk, name, _, ...) return load(chunk, name, "t", ...) end
loadstring = _G.load
function loadfile(name, _, ...)
  local file = open(name, "r")
  local code = file:read("*a")
  file:close()
  return load(code, "@" .. name, "t", ...)
end
function dofile(name) return assert(loadfile(name))() end

os.setlocale = nil
function os.exit() error("a script cannot end the game", 2) end

-- Lua suspends the watch on a script's time inside a finalizer, and inside a handler of the watch's own error. So a
-- script gets no finalizers, not even through the files' metatable, and its handlers run once the stack has unwound.
local setmetatable, rawget, pcall, select = setmetatable, rawget, pcall, select
function _G.setmetatable(value, meta)
  if type(meta) == "table" and rawget(meta, "__gc") ~= nil then error("a script cannot have a finalizer", 2) end
  return setmetatable(value, meta)
end

local files, methods = getmetatable(stdin), {}
for name, method in pairs(files) do methods[name] = name:sub(1, 2) ~= "__" and method or nil end
files.__index, files.__metatable = methods, false

local function handled(handler, succeeded, ...)
  if succeeded then return true, ... end
  return false, (select(2, pcall(handler, ...)))
end
function xpcall(work, handler, ...) return handled(handler, pcall(work, ...)) end
)lua";

// The standard streams belong to the one platform instance, so interpreters on different threads
// meet in them.
std::mutex streamsLock;

VeskLuaPlatform& Platform() { return VeskLuaPlatform::Instance(); }

std::iostream& StreamOf(void* cookie) { return Platform().IO_GetStandardStream(*static_cast<const int*>(cookie)); }

ssize_t ReadStream(void* cookie, char* buffer, std::size_t size) {
  const std::lock_guard guard(streamsLock);
  // At the end of the data sgetn gives 0, which stdio takes as the end of the file.
  return StreamOf(cookie).rdbuf()->sgetn(buffer, static_cast<std::streamsize>(size));
}

ssize_t WriteStream(void* cookie, const char* buffer, std::size_t size) {
  const std::lock_guard guard(streamsLock);
  std::iostream& stream = StreamOf(cookie);
  // The limit is looked at before the write, so the write that crosses it still goes through; the
  // next one gets 0, which stdio takes as an error.
  return stream.tellp() > MAX_STREAM_BYTES ? 0 : stream.rdbuf()->sputn(buffer, static_cast<std::streamsize>(size));
}

// Pushes a file handle that Lua closes, once it has been given its file.
luaL_Stream& PushFileHandle(lua_State* lua) {
  // Zeroed, so that closef is null, which marks a closed file to Lua. If an error strikes before
  // the handle is filled in, the collector finds nothing to close.
  auto& handle = *new (lua_newuserdata(lua, sizeof(luaL_Stream))) luaL_Stream{};
  luaL_setmetatable(lua, LUA_FILEHANDLE);
  return handle;
}

int CloseFile(lua_State* lua) {
  return luaL_fileresult(lua, std::fclose(static_cast<luaL_Stream*>(lua_touserdata(lua, 1))->f) == 0, nullptr);
}

void PushStandardStream(lua_State* lua, VeskLuaPlatform::StandardStream type) {
  // A stream keeps a pointer to its element for as long as it is open, hence static. The
  // enumerators serve as the index, so the order must follow their values.
  static int types[] = {VeskLuaPlatform::In, VeskLuaPlatform::Out, VeskLuaPlatform::Error};
  luaL_Stream& handle = PushFileHandle(lua);
  // No close function is given, so closing the file leaves the platform's stream as it is.
  std::FILE* file = fopencookie(&types[type], type == VeskLuaPlatform::In ? "r" : "w", {ReadStream, WriteStream});
  if (!file) throw ScriptError("Not enough memory for a script");
  // Unbuffered, so that a write reaches WriteStream at once and meets the size limit there.
  std::setvbuf(file, nullptr, _IONBF, 0);
  handle = {file, CloseFile};
}

int OpenFile(lua_State* lua) {
  const std::string name = luaL_checkstring(lua, 1);
  const std::string mode = luaL_optstring(lua, 2, "r");
  // Made before the file is opened: if Lua ran out of memory for the handle afterwards, nothing
  // would close the file.
  luaL_Stream& handle = PushFileHandle(lua);
  handle = {Platform().IO_OpenFile(name, mode), CloseFile};
  return 1;
}

template <class Function>
void SetFunction(lua_State* lua, const char* name, Function function) {
  const Callable callable = Bind<VeskLuaPlatform>(function);
  const auto call = [member = Member{ToScript(&Platform()), {callable}}](std::span<const Json> arguments) {
    return member.Call({arguments.begin(), arguments.end()});
  };
  Push(lua, std::make_shared<ScriptFunction>(ScriptFunction{call}));
  // The caller's library table was on top of the stack; the function just pushed moves it to -2.
  lua_setfield(lua, -2, name);
}

}  // namespace

void OpenSafeLibraries(lua_State* lua) {
  static constexpr luaL_Reg LIBRARIES[] = {{"_G", luaopen_base},
                                           {LUA_COLIBNAME, luaopen_coroutine},
                                           {LUA_TABLIBNAME, luaopen_table},
                                           {LUA_IOLIBNAME, luaopen_io},
                                           {LUA_STRLIBNAME, luaopen_string},
                                           {LUA_BITLIBNAME, luaopen_bit32},
                                           {LUA_MATHLIBNAME, luaopen_math},
                                           {LUA_OSLIBNAME, luaopen_os}};
  const int top = lua_gettop(lua);
  // Leaves the table of each library on the stack. Neither package nor debug is in the list, so a
  // script gets no require.
  for (const luaL_Reg& library : LIBRARIES) luaL_requiref(lua, library.name, library.func, true);

  // The os library is the last one, and so on top of the stack.
  SetFunction(lua, "getenv", &VeskLuaPlatform::GetEnvironmentVariable);
  SetFunction(lua, "tmpname", &VeskLuaPlatform::IO_OS_GetTempFilename);
  SetFunction(lua, "execute",
              [](std::optional<std::string> command) { return Platform().OS_Execute(command.value_or("")); });
  // Gives true, as Lua's own os.remove does on success.
  SetFunction(lua, "remove", [](std::string file) {
    Platform().OS_FileDelete(file);
    return true;
  });
  SetFunction(lua, "rename", [](std::string from, std::string to) {
    Platform().OS_FileMove(from, to);
    return true;
  });
  lua_settop(lua, top);
  LimitPatterns(lua);

  if (luaL_loadbuffer(lua, PRELUDE.data(), PRELUDE.size(), "=platform") != LUA_OK) lua_error(lua);
  // The prelude receives these four as its arguments: open, stdin, stdout and stderr, in that
  // order. The io library must be open by now, because it creates the metatable that
  // PushFileHandle attaches.
  lua_pushcfunction(lua, Guarded<OpenFile>);
  for (const auto type : {VeskLuaPlatform::In, VeskLuaPlatform::Out, VeskLuaPlatform::Error})
    PushStandardStream(lua, type);
  lua_call(lua, 4, 0);
}

}  // namespace tollimo::scripting
