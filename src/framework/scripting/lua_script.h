#pragma once

#include "framework/scripting/lua_interpreter.h"
#include "framework/scripting/script.h"

namespace tollimo {

/// A script in Lua, with an interpreter of its own in which the game's objects are globals.
class LUAScript final : public IScript {
 public:
  /// Runs the code.
  LUAScript(std::string id, std::string code);

  void Initialize() override;
  bool IsInitialized() const { return _LUAScript != nullptr; }

  using IScript::Execute;
  Json Execute(const std::string& methodName, const std::vector<Json>& parameters = {}) override;
  bool IsMethodPresent(const std::string& methodName) override { return _LUAScript->HasGlobal(methodName); }
  void SetGlobal(const std::string& key, const Json& value) override { _LUAScript->SetGlobal(key, value); }
  Json GetGlobal(const std::string& key) override { return _LUAScript->GetGlobal(key); }
  void DropCallbacks() override { _LUAScript->DropCallbacks(); }
  JsonObject GetGloabls() { return _LUAScript->Globals(); }

  /// Puts a printed line into the script log, and hands it to `DebugPrint`.
  void DebugPrintHandler(const std::string& message);

 private:
  std::unique_ptr<LuaInterpreter> _LUAScript;
};

}  // namespace tollimo
