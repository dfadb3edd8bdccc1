#pragma once

#include <filesystem>
#include <functional>

namespace playtest {

/// Draws the scene so many times, calling `advance` between one frame and the next, and saves the frames side by side
/// at half size, six to a row.
void SaveFilm(const std::filesystem::path& png, int frames, const std::function<void()>& advance);

}  // namespace playtest
