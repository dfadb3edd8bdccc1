#pragma once

namespace tollimo {

/// Registers the game's two scenes, and loads the first: the splash, which goes on to the house.
void LoadFirstScene();

}  // namespace tollimo
