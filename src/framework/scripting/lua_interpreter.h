#pragma once

#include "framework/scripting/script_value.h"

struct lua_State;

namespace tollimo {

/// One Lua interpreter, for one thread at a time. Its code cannot start a process, load native or compiled code, touch
/// files outside the data folder or end the game, and one that runs away with time or memory is stopped by an error.
/// Every error is thrown as a ScriptError.
///
/// Dictionaries and lists cross as copies, the game's lists counting from 0. Objects cross by reference, and show what
/// `ScriptClass` declares of them.
class LuaInterpreter {
 public:
  enum class Libraries { None, AllButDebug };

  explicit LuaInterpreter(Libraries libraries = Libraries::AllButDebug);
  LuaInterpreter(const LuaInterpreter&) = delete;
  ~LuaInterpreter();

  /// Gets the text of each `print`, its arguments joined by tabs. By default it goes to the log.
  void SetPrintHandler(std::function<void(const std::string&)> handler);

  /// Runs a chunk of source text, and gives all that it returns.
  std::vector<Json> Run(std::string_view code, const std::string& chunkName);
  /// Calls a global function, and gives its first result.
  Json Call(const std::string& name, std::span<const Json> arguments);

  void SetGlobal(const std::string& name, const Json& value);
  Json GetGlobal(const std::string& name);
  bool HasGlobal(const std::string& name);
  JsonObject Globals();
  /// Every function that the script has handed to the game so far does nothing from now on.
  void DropCallbacks();

  /// For work on the Lua stack itself, which starts empty. Lua's errors inside it become a ScriptError.
  void Protected(const std::function<void(lua_State*)>& work);

  class State;

 private:
  std::shared_ptr<State> _state;
};

}  // namespace tollimo
