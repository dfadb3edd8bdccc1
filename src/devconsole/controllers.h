#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "devconsole/console_request.h"
#include "framework/models/json.h"

namespace tollimo {

class LuaInterpreter;

/// One page of the developer console. Several threads may be inside `Render` at once; whatever belongs to the game is
/// read and changed on the main thread, and templates get copies.
class IHttpController {
 public:
  virtual ~IHttpController() = default;
  virtual ConsoleAnswer Render(const ConsoleRequest& request) = 0;
};

/// The facts about the application and the device.
class HomeController final : public IHttpController {
 public:
  ConsoleAnswer Render(const ConsoleRequest& request) override;
};

class MissionsController final : public IHttpController {
 public:
  ConsoleAnswer Render(const ConsoleRequest& request) override;
};

/// The game's scripts, and what they have printed.
class ScriptController final : public IHttpController {
 public:
  ConsoleAnswer Render(const ConsoleRequest& request) override;
};

/// The analytics services and the event table.
class AnalyticsController final : public IHttpController {
 public:
  ConsoleAnswer Render(const ConsoleRequest& request) override;
};

/// The loaded configuration documents; "?config=" chooses one.
class ModelController final : public IHttpController {
 public:
  ConsoleAnswer Render(const ConsoleRequest& request) override;
};

/// Every entry of the save, with the secrets masked. "/storage/setint?key=&val=" and its kin change one.
class StorageController final : public IHttpController {
 public:
  ConsoleAnswer Render(const ConsoleRequest& request) override;
  /// Throws, and stores nothing, for a value that is not a number of the kind asked for.
  static void ExecuteSet(const std::string& operation, const std::string& key, const std::optional<std::string>& value);
};

/// A Lua prompt: "/console/execute?cmd=". Its interpreter keeps its globals, and has none of the game's.
class ConsoleController final : public IHttpController {
 public:
  ConsoleController();
  ~ConsoleController() override;

  ConsoleAnswer Render(const ConsoleRequest& request) override;
  void Initialize();
  /// The command, what it printed, its value and the prompt, which is ">>" while a statement is unfinished.
  std::string ExecuteCommand(const std::string& command);

 private:
  std::optional<std::string> Evaluate(const std::string& command);

  std::mutex _lock;
  std::unique_ptr<LuaInterpreter> REPL_SCRIPT;
  std::string REPL_RESULT;
  std::string _unfinished;
};

/// The broker: its subscriptions, a log of what is published, and "?publish=".
class MessageController final : public IHttpController {
 public:
  ConsoleAnswer Render(const ConsoleRequest& request) override;
  /// As JSON. Each entry is given once.
  std::string GetMessageLog();
  void MessageBrokerLogging(bool enable);
  void MessageBrokerHandler(const std::string& path, const JsonObject& parameters);

 private:
  static std::string Publish(const std::string& json);

  std::mutex _lock;
  /// Each entry is the text of a JSON object.
  std::vector<std::string> _messageQueue;
  std::atomic<bool> _LoggingEnabled = false;
};

}  // namespace tollimo
