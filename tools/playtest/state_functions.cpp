/*
 * Lets Lua scripts read and change what lies behind the screen: saved values, settings, the clock,
 * memory and the messages published. Saved values are kept under typed setters but read back as
 * text, so Saved and SetSaved choose between number and string. Messages are counted from the
 * moment DefineStateFunctions subscribes, so it must run before those a script wants to count.
 */
#include <malloc.h>

#include <map>

#include "app/application.h"
#include "engine/resources/deployment.h"
#include "engine/scene/frame_loop.h"
#include "engine/time/clock.h"
#include "framework/messaging/message_broker.h"
#include "framework/storage/local_storage.h"
#include "pilot/pilot.h"
#include "playtest/script.h"

namespace playtest {
namespace {

using tollimo::LocalStorage;

// A missing key gives nil. Text is a number only if strtod uses all of it: "12" gives 12, "12a"
// stays text, and so does an empty string.
Result Saved(const std::string& key) {
  const auto text = LocalStorage::Instance().GetString(key);
  if (!text) return {};
  char* end = nullptr;
  const double number = std::strtod(text->c_str(), &end);
  return !text->empty() && *end == '\0' ? Result(number) : Result(*text);
}

// The Lua type picks the setter: 3 is saved as an int, 0.5 as a float, and the string "3" as a
// string.
void SetSaved(const Arguments& a) {
  LocalStorage& save = LocalStorage::Instance();
  if (!a.IsNumber(2)) return save.SetString(a.Text(1), a.Text(2));
  const double number = a.Number(2);
  if (number != std::floor(number)) return save.SetFloat(a.Text(1), static_cast<float>(number));
  save.SetInt(a.Text(1), static_cast<int>(number));
}

// The bytes of the heap in use. The browser's malloc has only the older mallinfo, with narrower numbers.
double HeapInUse() {
#ifdef __EMSCRIPTEN__
  const struct mallinfo heap = mallinfo();
#else
  const struct mallinfo2 heap = mallinfo2();
#endif
  // Large blocks that malloc maps on their own are not in uordblks, so hblkhd is added.
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

}  // namespace

void DefineStateFunctions(Script& script) {
  // Static because the subscriber goes on using it after this function returns.
  static std::map<std::string, double> counts;
  tollimo::MessageBroker::Subscribe("//", [](const std::string& path, const tollimo::JsonObject&) { ++counts[path]; });
  // A path that was never published gives 0, since the lookup makes a fresh entry.
  script.Define("published", [](const Arguments& a) { return counts[a.Text(1)]; });

  script.Define("saved", [](const Arguments& a) { return Saved(a.Text(1)); });
  script.Define("set_saved", SetSaved);
  script.Define("skip_first_run", [](const Arguments&) { pilot::SkipFirstRun(); });
  script.Define("settings", [](const Arguments& a) { engine::Deployment::Overlay(a.Text(1)); });
  script.Define("notification", [](const Arguments& a) { tollimo::Configure({.notification = a.Text(1)}); });
  script.Define("now", [](const Arguments&) { return engine::Clock::UtcNow(); });
  script.Define("memory", [](const Arguments&) { return HeapInUse(); });
  script.Define("played", [](const Arguments&) { return engine::Clock::RealTime(); });
  script.Define("wants_to_quit", [](const Arguments&) { return engine::FrameLoop::IsQuitRequested(); });
}

}  // namespace playtest
