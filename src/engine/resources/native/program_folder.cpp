#include "engine/resources/resources.h"

namespace engine {

const std::filesystem::path& Resources::ProgramFolder() {
  // Never destroyed: a thread may still be reading assets while the game quits.
  static const auto& folder = *new std::filesystem::path(std::filesystem::read_symlink("/proc/self/exe").parent_path());
  return folder;
}

}  // namespace engine
