/*
 * Declares the utilities that scripts call, all gathered under one class, `Util`, with the global
 * `util`. `DeclareUtilities` creates that class and hands it by reference to five functions, which
 * each add one group of methods and properties. Game functions whose types suit scripts are bound
 * directly, and the others are wrapped in lambdas that fill in defaults for nil, check names or
 * turn the result into a plain dictionary. `Job`, `TimeComponents` and `Color` are declared beside
 * the group that uses them. Network calls return while their work goes on, and give their outcome
 * to a callback later.
 */
#include "engine/ui/button.h"
#include "framework/jobs/job.h"
#include "framework/scripting/script_registry.h"
#include "framework/scripting/vesk_lua_platform.h"
#include "framework/util/display.h"
#include "framework/util/documents.h"
#include "framework/util/http.h"
#include "framework/util/trajectory.h"
#include "framework/util/util.h"

namespace tollimo::scripting {
namespace {

using namespace Util;

/// Stands for the utilities, which are no class.
struct Utilities {};
using Class = ScriptClass<Utilities>;

using List = std::vector<Json>;
using Selector = std::function<Json(Json)>;
using Predicate = std::function<bool(Json)>;
using Text = std::optional<std::string>;

// Each template is bound for one concrete type, since a script's values are all `Json`. FromScript
// builds a new vector for a `List`, so a function that reorders it leaves the script's own list as
// it was. A `Predicate` must return a real flag: one that returns nothing gives null, which is a
// ScriptError and not false. `ForEach` takes a `Selector`, whose `Json` result may be null, so its
// callback need not return anything.
void DeclareCollections(Class& util) {
  util.Method("FirstOrDefault", &FirstOrDefault<List, Predicate>)
      .Method("FilterList", &FilterList<List, Predicate>)
      .Method("Count", &Count<List, Predicate>)
      .Method("Any", &Any<List, Predicate>)
      .Method("All", &All<List, Predicate>)
      .Method("Contains", &Contains<List, Json>)
      .Method("IndexOf", &IndexOf<List, Predicate>)
      .Method("Select", &Select<List, Selector>)
      .Method("SelectMany", &SelectMany<List, std::function<List(Json)>>)
      .Method("ForEach", &ForEach<List, Selector>)
      .Method("UniqueList", &UniqueList<Json>)
      .Method("Shuffle", &Shuffle<Json>)
      .Method("MaxBy", &MaxBy<List, std::function<double(Json)>>)
      .Method("Median", [](std::vector<int> list) { return Median(list); });
}

// A script names a document as it names a file, and may not leave the data folder either way.
JsonObject ReadSyncedOrBuiltIn(const std::string& name) {
  // Called only for its ScriptError: the path is dropped, because the lookup below wants the name
  // itself. Without this line a name such as "../x" would go on unchecked.
  VeskLuaPlatform::Resolve(name);
  return DeSerializeJsonDocFromCacheOrResource(name);
}

// Parameters of type `Text` let nil through where a plain string would be a ScriptError.
// `ROT47Str` and `ToTitleCase` then give nil back, and `DeSerializeJSON` gives a null object.
void DeclareTexts(Class& util) {
  util.Method("NormalizeJSONValue", &NormalizeJSONValue)
      .Method("SortAndGenerateHash", [](Json value) { return SortAndGenerateHash(value); })
      .Method("SHA1Encode", &SHA1Encode)
      .Method("ROT47Str", [](Text text) { return text ? Text(ROT47Str(*text)) : text; })
      .Method("ToTitleCase", [](Text word) { return word ? Text(ToTitleCase(*word)) : word; })
      .Method("IsNumber", &IsNumber)
      .Method("ConvertToString", &ConvertToString)
      .Method("ConvertToGenericDictionary", &ConvertToGenericDictionary<JsonObject>)
      .Method("DeSerializeJSON", [](Text text) { return text ? DeSerializeJSON(*text) : JsonObject(); })
      .Method("SerializeJsonDocToFile",
              [](std::string file, JsonObject doc, TextCoder encode) {
                // A nil coder falls back to the same default here as in the reader below, so a
                // file written without a coder reads back without one. A script that passes its
                // own must pass the matching one there.
                return SerializeJsonDocToFile(VeskLuaPlatform::Resolve(file), doc,
                                              encode ? encode : JSON_ENCODER_DECODER);
              })
      .Method("DeSerializeJsonDocFromFile",
              [](std::string file, TextCoder decode) {
                return DeSerializeJsonDocFromFile(VeskLuaPlatform::Resolve(file),
                                                  decode ? decode : JSON_ENCODER_DECODER);
              })
      .Method("ReadTextFromResource", &ReadTextFromResource)
      .Method("DeSerializeJsonDocFromResource", &DeSerializeJsonDocFromResource)
      .Method("DeSerializeJsonDocFromCacheOrResource", &ReadSyncedOrBuiltIn)
      .Property("FileUpdateLocation", [] { return FileUpdateLocation().string(); });
}

// A request is gone when its callback returns, so a script gets a copy of what it says.
JsonObject Describe(const engine::HttpRequest* request) {
  // A null request becomes a null object, so the script's callback gets nil and must test for it
  // before it reads a field.
  if (!request) return {};
  return {{"isDone", request->IsDone()},
          {"error", request->Error()},
          {"text", request->Body()},
          {"responseHeaders", ToScript(request->ResponseHeaders())}};
}

// Scripts cannot wait, so a routine that they ask for starts as a job at once.
void DeclareNetwork(Class& util) {
  using Reply = std::function<void(JsonObject)>;
  // Static, so that the lambdas below can use it without capturing it. It adapts a script's
  // callback to the post commands, which hand over a reference where the get command hands over a
  // pointer that may be null.
  static constexpr auto postCallback = [](Reply reply) {
    // Holds `reply` by value, as the request ends after the binding has returned. A nil callback
    // arrives as an empty function and must be tested before the call.
    return [reply](const engine::HttpRequest& request) {
      if (reply) reply(Describe(&request));
    };
  };
  // What a script can do with the job that a command returns: see whether it still runs, stop it,
  // or print it.
  ScriptClass<Job>("Job")
      .Property("IsRunning", &Job::IsRunning)
      .Method("Kill", [](Job& job) { job.Kill(); })
      .Method("ToString", &Job::ToString);
  util.Method("ExecuteGetCommand",
              [](std::string url, Reply reply) {
                if (!url.starts_with("http")) throw ScriptError("web address expected");
                return Job::Create(ExecuteGetCommand(url, [reply](const engine::HttpRequest* request) {
                  if (reply) reply(Describe(request));
                }));
              })
      .Method("ExecutePostCommand",
              [](std::string url, std::string data, Reply reply) {
                return Job::Create(ExecutePostCommand(url, data, postCallback(reply)));
              })
      .Method("ExecutePostCommandWithBasicAuth",
              [](std::string url, std::string user, std::string password, std::string data, Reply reply) {
                return Job::Create(ExecutePostCommandWithBasicAuth(url, user, password, data, postCallback(reply)));
              })
      .Method("ExecutePingCommand",
              [](std::string address, float timeOut, std::function<void(float)> callback) {
                // The callback needs no wrapper like the ones above: its only argument is a
                // number, which crosses to the script as it is.
                return Job::Create(ExecutePingCommand(address, timeOut, callback));
              })
      .Method("TestInternetConnection", [] { return Job::Create(TestInternetConnection()); })
      .Method("StartInternetReachabilityCheck", &StartInternetReachabilityCheck)
      .Property("IsInternetReachable", &IsInternetReachable, &SetIsInternetReachable)
      .Method("GetRequestNumber", &GetRequestNumber);
}

void DeclareTimeAndDevice(Class& util) {
  // ToScript copies such a value into an object of its own, so what a script holds is separate
  // from the game's value.
  ScriptClass<TimeComponents>("TimeComponents")
      .Property("days", &TimeComponents::days)
      .Property("hours", &TimeComponents::hours)
      .Property("minutes", &TimeComponents::minutes)
      .Property("seconds", &TimeComponents::seconds);
  // `Log` and `LogError` take any `Json` and turn it into text themselves, so a script can log a
  // number, a table or nil. A string parameter would refuse nil.
  util.Property("CurrentUTCTimestamp", &CurrentUTCTimestamp)
      .Method("ToUnixTimestamp", &ToUnixTimestamp)
      .Method("FromUnixTimestamp", &FromUnixTimestamp)
      .Method("GetTimeComponents", &GetTimeComponents)
      .Method("GetTimeZone", &GetTimeZone)
      .Property("DeviceId", &DeviceId)
      .Property("DeviceModel", &DeviceModel)
      .Property("IsLowEndDevice", &IsLowEndDevice)
      .Method("GetFBAvatarURL", [](Text id) { return GetFBAvatarURL(id.value_or("")); })
      .Method("Log", [](Json message) { Log(message.ToString()); })
      .Method("LogError", [](Json message) { LogError(message.ToString()); });
}

void DeclareDisplay(Class& util) {
  using engine::Color;
  ScriptClass<Color>("Color")
      .Property("r", &Color::r)
      .Property("g", &Color::g)
      .Property("b", &Color::b)
      .Property("a", &Color::a);
  util.Method("GetColorByCode", [](Text code) { return GetColorByCode(code.value_or("")); })
      .Method("SetSpriteWithScale", &SetSpriteWithScale)
      .Method("SetSpriteWithHeight", &SetSpriteWithHeight)
      .Method("SetButtonColor", &SetButtonColor)
      .Method("UpdateVector3",
              [](Json, float x, float y, float z) {
                // The vector passed first is ignored and stays unchanged, so the script must use
                // the result: with 1, 2, 3 it is x=1, y=2, z=3, whatever the old one held.
                return JsonObject{{"x", x}, {"y", y}, {"z", z}};
              })
      .Method("GetTrajectoryCoordinate",
              [](float x, float Vox, float Voy, float g) {
                // Only y comes from the computation; x is handed back as given.
                return JsonObject{{"x", x}, {"y", GetTrajectoryCoordinate(x, Vox, Voy, g).y}};
              })
      .Method("AngleOfProjectile", &AngleOfProjectile)
      .Method("GetNumCoins", &GetNumCoins)
      .Method("GetIntervalLength", &GetIntervalLength);
}

}  // namespace

void DeclareUtilities() {
  Class util("Util");
  util.Global("util");
  DeclareCollections(util);
  DeclareTexts(util);
  DeclareNetwork(util);
  DeclareTimeAndDevice(util);
  DeclareDisplay(util);
}

}  // namespace tollimo::scripting
