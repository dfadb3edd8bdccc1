/*
 * Connects the scripts of the "script" document to the message broker. PostLoad subscribes each
 * script to its paths and records them in a list, and UnsubscribeAll walks that list to undo it,
 * both before a refresh and before new subscriptions. The list and the log are shared by the whole
 * process, so they outlast a single manager object.
 */
#include "framework/scripting/game_script_manager.h"

#include "engine/resources/log.h"
#include "framework/messaging/message_broker.h"
#include "framework/scripting/lua_script.h"
#include "framework/scripting/script_registry.h"
#include "framework/util/util.h"

namespace tollimo {
namespace {

std::string scriptLog;

// One list for the class: after a refresh two objects hold the document, and only the later one's scripts may listen.
std::vector<std::pair<engine::Handle<GameScript>, std::vector<std::string>>> listeners;

void UnsubscribeAll() {
  for (const auto& [script, paths] : std::exchange(listeners, {})) {
    if (!script) continue;
    for (const std::string& path : paths) {
      engine::Log::Debug("about to unsubscribe to " + path + " for item " + script->Id().value_or(""));
      MessageBroker::UnSubscribe(path, script.Get(), &GameScript::ReceiveMessage);
    }
    // The list holds only the paths from the document. Functions that the script handed out by
    // itself are silenced here.
    script->Script()->DropCallbacks();
  }
}

}  // namespace

// The base comes first, since Name and Code read the document that it holds.
GameScript::GameScript(JsonObject doc)
    : BaseModel(std::move(doc)), _LUAScript(GameScriptManager::CreateScript(Name(), Code())) {}

void GameScript::ReceiveMessage(const std::string& message, const JsonObject& dict) {
  _LUAScript->Execute("onMessage", {message, dict});
}

void GameScriptManager::Initialize() {
  static std::once_flag _IsInitalized;
  std::call_once(_IsInitalized, scripting::DeclareFrameworkTypes);
}

std::shared_ptr<IScript> GameScriptManager::CreateScript(std::string id, std::string code) {
  return std::make_shared<LUAScript>(std::move(id), std::move(code));
}

const std::string& GameScriptManager::ScriptLog() { return scriptLog; }

void GameScriptManager::Log(std::string_view message) {
  scriptLog += Util::Format("[{0}] {1}\n", DateTime::Now().ToLongTimeString(), message);
}

void GameScriptManager::Refresh() {
  UnsubscribeAll();
  BaseConfig::Refresh();
}

void GameScriptManager::PostLoad() {
  UnsubscribeAll();
  for (const auto& script : Items()) {
    for (const std::string& path : script->URIList()) {
      engine::Log::Debug("about to subscribe to " + path + " for item " + script->Id().value_or(""));
      MessageBroker::Subscribe(path, script.get(), &GameScript::ReceiveMessage);
    }
    // The paths are stored as they are now, because UpdateDoc could change the document before
    // they are given up.
    listeners.emplace_back(script.get(), script->URIList());
  }
}

}  // namespace tollimo
