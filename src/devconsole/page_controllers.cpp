/*
 * Answers the console's plain pages by pairing a template name with the data that the template
 * reads. Data of the game is gathered into Json on the main thread, and the page is then rendered
 * from it on the requesting thread. The controllers keep no state, so each request gathers afresh.
 */
#include "analytics/analytics_manager.h"
#include "devconsole/controllers.h"
#include "devconsole/http_util.h"
#include "framework/models/base_config.h"
#include "framework/scripting/game_script_manager.h"

namespace tollimo {
namespace {

// If the main thread does not answer in time, an empty Json stands in for the data and the page is
// rendered all the same.
ConsoleAnswer RenderGathered(const std::string& name, std::function<Json()> gather) {
  return HttpUtil::RenderPage(name, HttpUtil::GetFromMainThread(std::move(gather)).value_or(Json()).AsObject());
}

Json GatherScripts() {
  JsonArray scripts = JsonArray::New();
  for (const auto& script : GameScriptManager::Instance().Items()) {
    scripts.Add(JsonObject{
        {"Id", script->Id()}, {"Name", script->Name()}, {"Code", script->Code()}, {"URIList", script->URIList()}});
  }
  // The nesting decides how the template reaches the scripts: as params.scriptManager.Items, since
  // the renderer sets this object as params.
  return JsonObject{{"scriptManager", JsonObject{{"Items", scripts}}}, {"log", GameScriptManager::ScriptLog()}};
}

Json GatherAnalytics() {
  JsonArray providers = JsonArray::New(), events = JsonArray::New();
  for (const auto& provider : AnalyticsManager::Providers()) providers.Add(provider.first);
  for (const AnalyticsManager::Event& event : AnalyticsManager::EVENTS()) {
    events.Add(JsonObject{{"Name", event.Name},
                          {"Parameters", event.Parameters},
                          {"Providers", event.Providers},
                          {"SubscribedMessage", event.SubscribedMessage}});
  }
  return JsonObject{{"providers", providers}, {"events", events}};
}

// Without a name, or when no configuration is found, "model" is an empty Json, while "configs"
// still lists the names to choose from.
Json GatherModel(const std::optional<std::string>& name) {
  const auto chosen = name ? BaseConfigManager::GetConfiguration(*name) : nullptr;
  JsonArray names = JsonArray::New();
  for (const auto& configuration : BaseConfigManager::Configurations()) names.Add(configuration->ResourceName());
  return JsonObject{{"model", chosen ? Json(chosen->GetRaw()) : Json()}, {"configs", names}};
}

}  // namespace

ConsoleAnswer HomeController::Render(const ConsoleRequest&) {
  return HttpUtil::RenderPage("index", HttpUtil::GetApplicationData());
}

ConsoleAnswer MissionsController::Render(const ConsoleRequest&) {
  return HttpUtil::RenderPage("missionspage", JsonObject::New());
}

ConsoleAnswer ScriptController::Render(const ConsoleRequest&) { return RenderGathered("scriptmanager", GatherScripts); }

ConsoleAnswer AnalyticsController::Render(const ConsoleRequest&) {
  return RenderGathered("analytics", GatherAnalytics);
}

ConsoleAnswer ModelController::Render(const ConsoleRequest& request) {
  // A request with no query at all shows "mission". One that has a query but no "config" in it,
  // such as ?x=1, gets no model, just the list.
  const auto name = request.QueryString.empty() ? "mission" : request.Query("config");
  // The name is captured by value because the gathering may still run after a wait that timed out.
  return RenderGathered("models", [name] { return GatherModel(name); });
}

}  // namespace tollimo
