/*
 * Tells the script registry which C++ classes, methods and globals scripts can see, and under
 * which names. Each Declare function covers one area with ScriptClass tables, and
 * DeclareFrameworkTypes runs them in turn; GameScriptManager::Initialize calls it once for the
 * process. Functions are listed by pointer where they fit, and a lambda adapts the rest. The
 * quoted names are what scripts write, so changing one breaks the scripts that use it.
 */
#include "framework/messaging/message_broker.h"
#include "framework/messaging/message_broker_fragment.h"
#include "framework/scripting/game_script_manager.h"
#include "framework/scripting/lua_script.h"
#include "framework/scripting/script_registry.h"
#include "framework/storage/local_storage.h"
#include "framework/util/date_time.h"

namespace tollimo::scripting {
namespace {

using Function = std::shared_ptr<ScriptFunction>;

void DeclareStorage() {
  using S = LocalStorage;
  // GetSerializedDataJSON stands here twice: one form works on the storage object it is called on,
  // the other takes a dictionary and needs no object. SEPARATOR is a single char in C++ and
  // becomes a string of length one, so that a script can use it as text.
  ScriptClass<S>("LocalStorage")
      .Method("HasKey", &S::HasKey)
      .Method("GetInt", &S::GetInt)
      .Method("GetFloat", &S::GetFloat)
      .Method("GetString", &S::GetString)
      .Method("GetStringArray", &S::GetStringArray)
      .Method("GetBool", &S::GetBool)
      .Method("GetIntOrDefault", &S::GetIntOrDefault)
      .Method("GetFloatOrDefault", &S::GetFloatOrDefault)
      .Method("GetStringOrDefault", &S::GetStringOrDefault)
      .Method("GetBoolOrDefault", &S::GetBoolOrDefault)
      .Method("SetInt", &S::SetInt)
      .Method("SetFloat", &S::SetFloat)
      .Method("SetString", &S::SetString)
      .Method("SetStringArray", &S::SetStringArray)
      .Method("SetBool", &S::SetBool)
      .Method("Increment", &S::Increment)
      .Method("Decrement", &S::Decrement)
      .Method("DeleteKey", &S::DeleteKey)
      .Method("DeleteAll", &S::DeleteAll)
      .Method("DeleteFiles", &S::DeleteFiles)
      .Method("Initialize", &S::Initialize)
      .Method("Save", &S::Save)
      .Method("SaveWithHash", &S::SaveWithHash)
      .Method("ValidateStorage", &S::ValidateStorage)
      .Method("GetSerializedData", &S::GetSerializedData)
      .Method("GetSerializedDataForHash", &S::GetSerializedDataForHash)
      .Method("GetSerializedDataJSON", [](S& storage) { return storage.GetSerializedDataJSON(); })
      .Method("GetSerializedDataJSON", [](JsonObject dict) { return S::GetSerializedDataJSON(dict); })
      .Method("GetSerializeDataForHashJSON", &S::GetSerializeDataForHashJSON)
      .Method("DeserializeData", &S::DeserializeData)
      .Constant("SEPARATOR", std::string(1, S::SEPARATOR));
  DeclareGlobal("localStorage", [] { return ToScript(&S::Instance()); });
}

// Wraps a script function for the broker, with the address of the ScriptFunction as its identity.
// UnSubscribe builds a second callback, which must match the first; this works because State::Hold
// gives the same ScriptFunction for the same Lua function as long as one is held. A function
// written out anew in each call is two functions to Lua, and does not match.
BrokerCallback AsCallback(const Function& function) {
  // Without this check every nil would be filed under the same null identity.
  if (!function) throw ScriptError("function expected, got nil");
  return BrokerCallback::Identified(function.get(), FromScript<BrokerCallback::Function>(function));
}

void DeclareBroker() {
  using Node = MessageBrokerFragment;
  ScriptClass<Node>("MessageBrokerFragment")
      .Property("Parent", &Node::Parent)
      .Property("UriFragment", &Node::UriFragment)
      .Property("UriPath", &Node::UriPath)
      .Method("Subscribe", [](Node& node, std::string path, Function f) { node.Subscribe(path, AsCallback(f)); })
      .Method("UnSubscribe", [](Node& node, std::string path, Function f) { node.UnSubscribe(path, AsCallback(f)); })
      .Method("Publish", &Node::Publish)
      .Method("RemoveSubscriber", &Node::RemoveSubscriber)
      .Method("ToString", &Node::ToString);
  // These lambdas take no receiver, because they call static functions. Publish has two forms with
  // different arguments: a path with a dictionary, or a path with one key and its value, as in
  // Publish("a/b", "state", "on").
  ScriptClass<MessageBroker>("MessageBroker")
      .Global("messageBroker")
      .Property("Instance", [] { return &MessageBroker::Instance(); })
      .Method("Subscribe", [](std::string path, Function f) { MessageBroker::Subscribe(path, AsCallback(f)); })
      .Method("UnSubscribe", [](std::string path, Function f) { MessageBroker::UnSubscribe(path, AsCallback(f)); })
      .Method("Publish", [](std::string path, JsonObject parameters) { MessageBroker::Publish(path, parameters); })
      .Method("Publish",
              [](std::string path, std::string key, std::string value) { MessageBroker::Publish(path, key, value); });
}

void DeclareDateTime() {
  using D = DateTime;
  // Today is worked out from Now by the getter, so a script that runs past midnight sees it
  // change.
  ScriptClass<D>("DateTime")
      .Global("dateTime")
      .Property("Now", &D::Now)
      .Property("UtcNow", &D::UtcNow)
      .Property("Today", [] { return D::Now().Date(); })
      .Property("Year", &D::Year)
      .Property("Month", &D::Month)
      .Property("Day", &D::Day)
      .Property("Hour", &D::Hour)
      .Property("Minute", &D::Minute)
      .Property("Second", &D::Second)
      .Property("Millisecond", &D::Millisecond)
      .Property("DayOfWeek", &D::DayOfWeek)
      .Property("DayOfYear", &D::DayOfYear)
      .Property("Date", &D::Date)
      .Property("Kind", &D::Kind)
      .Property("Ticks", &D::Ticks)
      .Method("AddSeconds", &D::AddSeconds)
      .Method("AddMinutes", &D::AddMinutes)
      .Method("AddHours", &D::AddHours)
      .Method("AddDays", &D::AddDays)
      .Method("SecondsSince", &D::SecondsSince)
      .Method("CompareTo", [](D& a, D b) { return Util::CompareKeys(a, b); })
      .Method("ToShortDateString", &D::ToShortDateString)
      .Method("ToLongTimeString", &D::ToLongTimeString)
      .Method("ToString", &D::ToString);
}

void DeclareModels() {
  using M = BaseModel;
  // A Lua script cannot call operator[] by its C++ name, so it is offered as Get, next to Set.
  ScriptClass<M>("BaseModel")
      .Property("Id", &M::Id)
      .Method("GetInt", &M::GetInt)
      .Method("GetUInt", &M::GetUInt)
      .Method("GetLong", &M::GetLong)
      .Method("GetFloat", &M::GetFloat)
      .Method("GetDouble", &M::GetDouble)
      .Method("GetBool", &M::GetBool)
      .Method("GetString", &M::GetString)
      .Method("GetAsString", &M::GetAsString)
      .Method("GetStringList", &M::GetStringList)
      .Method("Get", &M::operator[])
      .Method("Set", &M::Set)
      .Method("GetRaw", &M::GetRaw)
      .Method("UpdateDoc", &M::UpdateDoc);
  ScriptClass<IBaseConfig>("IBaseConfig")
      .Extends<M>()
      .Property("ResourceName", &IBaseConfig::ResourceName)
      .Property("RootKey", &IBaseConfig::RootKey)
      .Property("ConfigItems", &IBaseConfig::ConfigItems)
      .Method("Load", &IBaseConfig::Load)
      .Method("Clear", &IBaseConfig::Clear)
      .Method("Refresh", &IBaseConfig::Refresh);
}

void DeclareScripts() {
  // Execute takes the arguments of the call as one list after the function's name. GetGloabls is
  // reached through LUAScript: the cast is to a reference, so another kind of IScript raises
  // std::bad_cast here instead of giving an empty result.
  ScriptClass<IScript>("IScript")
      .Property("Id", &IScript::Id)
      .Property("Code", &IScript::Code)
      .Method("Execute",
              [](IScript& script, std::string name, std::vector<Json> values) { return script.Execute(name, values); })
      .Method("IsMethodPresent", &IScript::IsMethodPresent)
      .Method("SetGlobal", &IScript::SetGlobal)
      .Method("GetGlobal", &IScript::GetGlobal)
      .Method("GetGloabls", [](IScript& script) { return dynamic_cast<LUAScript&>(script).GetGloabls(); });
  ScriptClass<LUAScript>("LUAScript").Extends<IScript>().Property("IsInitialized", &LUAScript::IsInitialized);
  // Script hands out the IScript behind the model, so that one script can call another's functions
  // or read its globals.
  ScriptClass<GameScript>("GameScript")
      .Extends<BaseModel>()
      .Property("Name", &GameScript::Name)
      .Property("Code", &GameScript::Code)
      .Property("URIList", &GameScript::URIList)
      .Property("Script", &GameScript::Script)
      .Method("ReceiveMessage", &GameScript::ReceiveMessage);
  ScriptClass<GameScriptManager>("GameScriptManager")
      .Extends<IBaseConfig>()
      .Property("Instance", [] { return &GameScriptManager::Instance(); })
      .Property("Items", &GameScriptManager::Items)
      .Property("ScriptLog", &GameScriptManager::ScriptLog)
      .Method("CreateScript", &GameScriptManager::CreateScript)
      .Method("Log", &GameScriptManager::Log);
}

}  // namespace

// DeclareModels comes before DeclareScripts, so that BaseModel and IBaseConfig are declared by the
// time GameScript and GameScriptManager extend them. Keep a base ahead of its heirs when adding a
// class.
void DeclareFrameworkTypes() {
  DeclareStorage();
  DeclareUtilities();
  DeclareBroker();
  DeclareDateTime();
  DeclareModels();
  DeclareScripts();
  DeclareGlobal("deviceType", [] { return "android"; });
}

}  // namespace tollimo::scripting
