#pragma once

#include "framework/scripting/script_value.h"

namespace tollimo {

/// A piece of game behaviour that travels as content. It keeps its globals between calls. An error in a script is
/// logged, and thrown to its caller as a ScriptError.
class IScript {
 public:
  IScript(std::string id, std::string code) : _id(std::move(id)), _code(std::move(code)) {}
  IScript(const IScript&) = delete;
  virtual ~IScript() = default;

  const std::string& Id() const { return _id; }
  const std::string& Code() const { return _code; }

  /// Makes a fresh interpreter and runs the code once.
  virtual void Initialize() = 0;
  /// Calls the global function and gives its first result.
  virtual Json Execute(const std::string& methodName, const std::vector<Json>& parameters = {}) = 0;
  template <class T>
  T Execute(const std::string& methodName, const std::vector<Json>& parameters = {}) {
    return scripting::FromScript<T>(Execute(methodName, parameters));
  }
  /// Whether the global is anything but nil.
  virtual bool IsMethodPresent(const std::string& methodName) = 0;
  /// Hand a game object over as its std::shared_ptr, or as a plain pointer through `scripting::ToScript` if the
  /// object owns the script.
  virtual void SetGlobal(const std::string& key, const Json& value) = 0;
  virtual Json GetGlobal(const std::string& key) = 0;
  /// Ends what the script's own code has subscribed to or is waiting for, when another script takes its place.
  virtual void DropCallbacks() = 0;

  /// Gets every line that the script prints.
  std::function<void(const std::string&)> DebugPrint;

 private:
  std::string _id;
  std::string _code;
};

}  // namespace tollimo
