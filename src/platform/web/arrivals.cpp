#include "engine/resources/arrivals.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/web/browser.h"

namespace {

// The page's packs (web/loader.js): what state files are in, given as a JSON list of paths, whether they are here
// (asking for them, or not), and what a folder will hold, as a JSON list of paths under it.
EM_JS(int, StateOfFiles, (const char* files), { return Module.tollimoPacks.state(JSON.parse(UTF8ToString(files))); });
EM_JS(int, FilesHere, (const char* files), { return Module.tollimoPacks.here(JSON.parse(UTF8ToString(files))); });
EM_JS(int, FilesHereUnasked, (const char* files), { return Module.tollimoPacks.has(JSON.parse(UTF8ToString(files))); });
EM_JS(char*, FilesComing, (const char* folder),
      { return allocateUTF8(JSON.stringify(Module.tollimoPacks.coming(UTF8ToString(folder)))); });

engine::Arrivals::State Of(const std::vector<std::string>& files) {
  return static_cast<engine::Arrivals::State>(StateOfFiles(nlohmann::json(files).dump().c_str()));
}

bool Here(const std::vector<std::string>& files) { return FilesHere(nlohmann::json(files).dump().c_str()) != 0; }

bool HereUnasked(const std::vector<std::string>& files) {
  return FilesHereUnasked(nlohmann::json(files).dump().c_str()) != 0;
}

std::vector<std::string> Coming(std::string_view folder, std::string_view ending) {
  char* listed = FilesComing(("assets/" + std::string(folder)).c_str());
  const auto paths = nlohmann::json::parse(listed, nullptr, false);
  free(listed);
  std::vector<std::string> names;
  for (const auto& path : paths.is_array() ? paths : nlohmann::json::array()) {
    const std::string name = path.is_string() ? path.get<std::string>() : "";
    if (name.size() > ending.size() && name.ends_with(ending) && name.find('/') == std::string::npos) {
      names.push_back(name.substr(0, name.size() - ending.size()));
    }
  }
  return names;
}

}  // namespace

namespace platform::web {

void FetchFilesInPacks() {
  engine::Arrivals::Use({.of = Of, .coming = Coming, .here = Here, .here_unasked = HereUnasked});
}

}  // namespace platform::web
