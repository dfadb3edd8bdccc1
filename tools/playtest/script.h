#pragma once

#include <filesystem>
#include <functional>
#include <list>
#include <string>
#include <variant>
#include <vector>

struct lua_State;

namespace playtest {

/// The arguments of a call from the script, counted from 1. A missing or mistyped one is a Lua error.
class Arguments {
 public:
  explicit Arguments(lua_State* lua) : _lua(lua) {}

  bool Has(int index) const;
  bool IsNumber(int index) const;
  double Number(int index) const;
  double Number(int index, double fallback) const { return Has(index) ? Number(index) : fallback; }
  std::string Text(int index) const;
  std::string Text(int index, const std::string& fallback) const { return Has(index) ? Text(index) : fallback; }

 private:
  lua_State* _lua;
};

using Result = std::variant<std::monostate, bool, double, std::string, std::vector<std::string>>;

/// A playthrough's Lua interpreter. It is the developer's own, apart from the game's sandboxed ones.
class Script {
 public:
  /// Where pictures go.
  std::filesystem::path out_folder;

  Script();
  Script(const Script&) = delete;
  ~Script();

  /// Makes a global function. What it throws becomes a Lua error at the caller's line.
  template <class Function>
  void Define(const char* name, Function function) {
    if constexpr (std::is_void_v<std::invoke_result_t<Function, const Arguments&>>) {
      Register(name, [function](const Arguments& arguments) { return function(arguments), Result(); });
    } else {
      Register(name, function);
    }
  }
  void SetNumber(const char* name, double value);

  /// Both throw the Lua error, with its traceback.
  void Run(const std::string& code);
  void RunFile(const std::filesystem::path& file);

 private:
  using Function = std::function<Result(const Arguments&)>;
  void Register(const char* name, Function function);
  void Call(int load_status);

  lua_State* _lua;
  std::list<Function> _functions;
};

void DefinePlayFunctions(Script& script);
void DefineStateFunctions(Script& script);
void DefinePictureFunctions(Script& script);
/// From now on every frame is drawn, and has a line in that file: room, cut-scene, milliseconds of logic and in all,
/// the batches sent and the screens filled.
/// Screenshots are left out. With `every` above 1, only one frame in so many is drawn and timed, for a slow renderer;
/// the others are played as they are without timings.
void TimeFrames(Script& script, const std::filesystem::path& file, int every = 1);

}  // namespace playtest
