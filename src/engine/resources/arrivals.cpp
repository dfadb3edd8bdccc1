/*
 * Answers which files can be read by passing each question to one replaceable table of functions,
 * which Use swaps as a whole. Until then every file counts as here and none as coming.
 */
#include "engine/resources/arrivals.h"

#include "engine/resources/resources.h"

namespace engine {
namespace {

Arrivals::Source& Current() {
  // Every file is there from the start.
  static Arrivals::Source source{
      .of = [](const std::vector<std::string>&) { return Arrivals::State::kHere; },
      .coming = [](std::string_view, std::string_view) { return std::vector<std::string>{}; },
  };
  return source;
}

}  // namespace

// An empty list is here whatever the source, which is not asked.
Arrivals::State Arrivals::Of(const std::vector<std::string>& files) {
  return files.empty() ? State::kHere : Current().of(files);
}

bool Arrivals::Here(const std::vector<std::string>& files) {
  if (files.empty()) return true;
  return Current().here ? Current().here(files) : Current().of(files) == State::kHere;
}

// Falls back to Here, and that to Of, so a source need only set `of`.
bool Arrivals::HereUnasked(const std::vector<std::string>& files) {
  if (files.empty()) return true;
  return Current().here_unasked ? Current().here_unasked(files) : Here(files);
}

std::vector<std::string> Arrivals::Coming(std::string_view folder, std::string_view ending) {
  return Current().coming(folder, ending);
}

void Arrivals::Reading(const std::filesystem::path& path) {
  if (!Current().reading) return;
  const auto relative = path.lexically_normal().lexically_relative(Resources::ProgramFolder());
  // The relative path is empty when none can be formed, and begins with ".." for a file outside
  // the program's folder.
  if (relative.empty() || *relative.begin() == "..") return;
  Current().reading(relative.generic_string());
}

void Arrivals::Use(Source source) { Current() = source; }

}  // namespace engine
