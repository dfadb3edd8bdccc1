#pragma once

#include <filesystem>
#include <string>

namespace tollimo {

/// What the command line can change about a run. An empty value keeps the default.
struct LaunchOptions {
  std::filesystem::path data_folder;
  std::filesystem::path settings_file;
  /// "room|screen|item": start as if that reminder had been tapped.
  std::string notification;
  /// Starts the developer console: "loopback" for this machine alone, or "lan".
  std::string console;
};

/// Applies the options and joins the layers together. Throws for a bad settings file or data folder.
void Configure(const LaunchOptions& options);

/// Loads the first scene. The game then runs for as long as someone steps the frame loop.
void StartGame();

}  // namespace tollimo
