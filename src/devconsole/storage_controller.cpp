/*
 * Shows the game's save on a console page and lets a request change one entry of it. A change is
 * parsed on the requesting thread, then applied and saved on the main thread before the page is
 * gathered, so that the page can show it. Tokens are masked in the gathered copy, not in the save.
 */
#include <cmath>

#include "devconsole/controllers.h"
#include "devconsole/http_util.h"
#include "framework/storage/local_storage.h"
#include "framework/util/text.h"

namespace tollimo {
namespace {

constexpr char MASK[] = "***";

// Changes the members of the value it is given, as the handle taken here shares them; GatherSave
// relies on this when it writes the player out again. Objects and arrays are followed to any
// depth.
void MaskPlayerSecrets(const Json& value) {
  JsonObject object = value.AsObject();
  for (const char* secret : {"fbtk", "dtk"}) {
    if (object.Has(secret)) object.Set(secret, MASK);
  }
  for (const auto& member : object) MaskPlayerSecrets(member.second);
  for (const Json& element : value.AsArray()) MaskPlayerSecrets(element);
}

Json GatherSave() {
  const LocalStorage& save = LocalStorage::Instance();
  JsonObject entries = JsonObject::New();
  // As texts, so that the page shows a number as the save has it, not as Lua would print it.
  for (const auto& [key, value] : save.GetSerializedData()) entries.Set(key, value.ToString());
  for (const char* secret : {"facebook_access_token", "gcm_token", "apns_token", "adp_token"}) {
    // The test keeps a token that the save does not hold from appearing as a masked entry.
    if (save.HasKey(secret)) entries.Set(secret, MASK);
  }
  if (const auto text = entries["api_player"].AsString()) {
    const Json player = Json::TryParse(*text);
    MaskPlayerSecrets(player);
    // The player is JSON kept as text. If it does not parse to an object, its secrets cannot be
    // picked out, so the whole text is masked.
    entries.Set("api_player", player.Is<JsonObject>() ? player.Serialize() : MASK);
  }
  return entries;
}

// Waits for the change, but the result is dropped: after a time-out the change may still be made
// later.
void Store(std::function<void(LocalStorage&)> set) {
  HttpUtil::GetFromMainThread([set = std::move(set)] {
    LocalStorage& save = LocalStorage::Instance();
    const LocalStorage::Batch batch;
    set(save);
    // With a stale hash the next launch would take the save for a forged one.
    save.SaveWithHash();
    return Json();
  });
}

}  // namespace

ConsoleAnswer StorageController::Render(const ConsoleRequest& request) {
  const std::string operation = request.LowerSegment(2), key = request.Query("key").value_or("");
  // An operation without a key is ignored, and the page is shown as it would be without one.
  if (!operation.empty() && !key.empty()) ExecuteSet(operation, key, request.Query("val"));
  return HttpUtil::RenderPage("storage", HttpUtil::GetFromMainThread(GatherSave).value_or(Json()).AsObject());
}

void StorageController::ExecuteSet(const std::string& operation, const std::string& key,
                                   const std::optional<std::string>& value) {
  const std::string text = value.value_or("");
  if (operation == "setint") {
    const auto number = Util::ParseInt(text);
    // Thrown before Store is called, so a bad number leaves the save untouched; the exception
    // passes through Render to its caller.
    if (!number) throw std::invalid_argument("\"" + text + "\" is not a 32-bit integer");
    Store([=](LocalStorage& save) { save.SetInt(key, *number); });
  } else if (operation == "setfloat") {
    const auto number = Util::ParseFloat(text);
    // The second test refuses values such as infinity, which a float can hold but which are no
    // usable number here.
    if (!number || !std::isfinite(*number)) throw std::invalid_argument("\"" + text + "\" is not a number");
    Store([=](LocalStorage& save) { save.SetFloat(key, *number); });
  } else if (operation == "setstring") {
    Store([=](LocalStorage& save) { save.SetString(key, text); });
  }
}

}  // namespace tollimo
