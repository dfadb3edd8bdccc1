#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devconsole/console_request.h"
#include "framework/models/json.h"

namespace tollimo {

class LuaInterpreter;

/// What the console's pages are made with. Everything here is for the threads that answer requests.
namespace HttpUtil {

// The main thread (main_thread_call.cpp)

inline constexpr double MAIN_THREAD_TIMEOUT = 5;

/// Has the main thread run the getter, and waits for it; none when it has not finished in time, though it still runs
/// later. The result is a deep copy, which the game cannot change while a page reads it.
std::optional<Json> GetFromMainThread(std::function<Json()> getter, double timeout = MAIN_THREAD_TIMEOUT);
/// While set, no call waits: a game that is quitting runs no more frames, and must not wait for its own answers.
void AbandonMainThreadCalls(bool abandon);
/// The 22 facts about the application and the device; none when the main thread does not answer.
JsonObject GetApplicationData();

// Templates (page_renderer.cpp)

/// The template of that name in assets/console/, read once.
std::optional<std::string> ReadResource(const std::string& name);
/// Replaces each block of Lua between "<%" and "%>" by what it prints, or for "<%=" by the text that it gives. The
/// blocks see `parameters` as "params". After an error the page is that error, as plain text.
ConsoleAnswer RenderDynamicPage(std::string page, const JsonObject& parameters);
/// Renders a template below "layout", which holds the style, the menu and the Lua helpers of every page.
ConsoleAnswer RenderPage(const std::string& name, const JsonObject& parameters);
/// Installs the library functions that a template may use, each as a plain global: `format`, not `string.format`.
void RegisterModules(LuaInterpreter* interpreter);
/// Whether the code leaves a "do", "if", "repeat" or "function" open. Words are found as plain substrings.
bool ShouldConsumeMore(std::string_view code);
/// The block word that occurs first at or after `start`, and its place; or the empty text and -1.
std::string_view GetNextToken(std::string_view code, int start, int& index);
/// An error's kind and message, as a page shows it.
std::string DescribeError(const std::exception& error);

// HTML (html_tables.cpp)

std::string EscapeHtml(std::string_view text);
std::string FormatDictionaryToTable(const JsonObject& document);
std::string FormatDictionaryToTable(const JsonObject& document, std::string& builder);
std::string RenderDictionaryValue(const Json& value);

// The network (local_addresses.cpp)

/// The addresses of every interface, then those of the host's name that were not among them.
std::vector<std::string> GetLocalIPv4();

}  // namespace HttpUtil
}  // namespace tollimo
