#pragma once

#include <filesystem>

namespace playtest {

/// Plays as a page does while its packs arrive (tools/web/pack.py): GROUPS gives each file's pack, as
/// `pack.py groups` writes it. Only the start and the house are there at the launch; any other pack comes a moment
/// after the game first asks for one of its files, and a file read before its pack came is an error.
void ArriveInPacks(const std::filesystem::path& groups);
/// Plays on while the game waits for a pack that it asked for, and a little longer, as a child waits while the loading
/// picture shows; at once when it waits for none.
void WaitForPacks();
/// While cut, a pack that is asked for does not come, and the game is told so.
void CutTheNetwork(bool cut);

}  // namespace playtest
