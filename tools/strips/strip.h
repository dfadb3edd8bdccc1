#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace strips {

/// What to draw, for judging clips and cut-scenes frame by frame without the game around them.
struct Strip {
  /// Clips, states or cut-scenes. Each begins a new row.
  std::vector<std::string> names;
  std::string rig = "tollimo";
  /// The name of a look after "Outfit_".
  std::string outfit;
  bool dirty = false;
  /// The rig's props to show.
  std::vector<std::string> props;
  /// Sprites behind him and in front of him, each "Name" or "Name@x,y".
  std::vector<std::string> behind, front;
  int frames = 16;
  /// In seconds; 0 for `to` is the end.
  float from = 0, to = 0;
  /// Of one frame, in pixels.
  int width = 240;
  /// The part of the canvas to keep.
  float top = 400, bottom = -380;
};

/// Every frame is labelled with its name and time. Throws for an unknown name or a bad file.
void Save(const Strip& strip, const std::filesystem::path& png);

}  // namespace strips
