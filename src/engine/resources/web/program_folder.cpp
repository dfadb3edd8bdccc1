#include "engine/resources/resources.h"

namespace engine {

const std::filesystem::path& Resources::ProgramFolder() {
  // Where tools/web/pack.py puts the game's files in the page's file system.
  static const auto& folder = *new std::filesystem::path("/tollimo");
  return folder;
}

}  // namespace engine
