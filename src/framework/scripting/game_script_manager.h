#pragma once

#include "engine/scene/handle.h"
#include "framework/models/base_config.h"
#include "framework/scripting/script.h"

namespace tollimo {

/// One script of the "script" document. Its code has run when it is made.
class GameScript : public BaseModel, public engine::Tracked {
 public:
  explicit GameScript(JsonObject doc);

  std::string Name() const { return GetAsString("name"); }
  std::string Code() const { return GetAsString("code"); }
  /// The broker paths that it listens to.
  std::vector<std::string> URIList() const { return GetStringList("uri"); }
  const std::shared_ptr<IScript>& Script() const { return _LUAScript; }

  /// Calls the script's "onMessage".
  void ReceiveMessage(const std::string& message, const JsonObject& dict);

 private:
  std::shared_ptr<IScript> _LUAScript;
};

/// The game's scripts, which listen to broker paths from the first use of the instance on, and the maker of all others.
class GameScriptManager : public BaseConfig<GameScriptManager, GameScript> {
 public:
  /// Declares the framework's types to scripts, once. Higher layers declare theirs with `ScriptClass`.
  static void Initialize();
  /// A script whose code has run. Throws ScriptError.
  static std::shared_ptr<IScript> CreateScript(std::string id, std::string code);

  /// Every line that any script has printed, with its time.
  static const std::string& ScriptLog();
  static void Log(std::string_view message);

  std::string ResourceName() const override { return "script"; }
  std::string RootKey() const override { return "script"; }
  void Refresh() override;

 protected:
  void PostLoad() override;
};

}  // namespace tollimo
