/*
 * Ties one script to an interpreter of its own. The declared globals and the print handler are put
 * in before the code runs, because its top level may already use both; later calls work on the
 * globals that this run has left. Running and calling share one wrapper, which logs a ScriptError
 * under the script's id and throws it on.
 */
#include "framework/scripting/lua_script.h"

#include "engine/resources/log.h"
#include "framework/scripting/game_script_manager.h"
#include "framework/scripting/script_registry.h"
#include "framework/util/text.h"

namespace tollimo {
namespace {

// The id is a copy, because a script can cause its own end.
template <class Work>
auto LoggingErrors(std::string id, Work work) {
  try {
    return work();
  } catch (const ScriptError& error) {
    engine::Log::Warning(Util::Format("[LUAScript] Error in script {0} - {1}", id, error.what()));
    throw;
  }
}

}  // namespace

LUAScript::LUAScript(std::string id, std::string code) : IScript(std::move(id), std::move(code)) { Initialize(); }

void LUAScript::Initialize() {
  GameScriptManager::Initialize();
  // A new interpreter replaces the old one, so a repeated call loses every global of the earlier
  // run.
  _LUAScript = std::make_unique<LuaInterpreter>();
  for (const auto& [name, value] : scripting::DeclaredGlobals()) SetGlobal(name, value);
  _LUAScript->SetPrintHandler([this](const std::string& line) { DebugPrintHandler(line); });
  LoggingErrors(Id(), [this] { _LUAScript->Run(Code(), Id()); });
}

Json LUAScript::Execute(const std::string& methodName, const std::vector<Json>& parameters) {
  return LoggingErrors(Id(), [&] { return _LUAScript->Call(methodName, parameters); });
}

void LUAScript::DebugPrintHandler(const std::string& message) {
  GameScriptManager::Log(Util::Format("[{0}] {1}", Id(), message));
  if (DebugPrint) DebugPrint(message);
}

}  // namespace tollimo
