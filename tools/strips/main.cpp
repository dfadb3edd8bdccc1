/*
 * Turns a command line into a Strip and has it drawn into one picture file. The options write
 * straight into the Strip's fields, so one that is not given keeps the default set there.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/resources/log.h"
#include "strips/strip.h"

int main(int argc, char** argv) {
  strips::Strip strip;
  std::string png;
  CLI::App command_line("Draws clips and cut-scenes frame by frame into one picture.", "tools/strip");
  // Must come before the options are added, as each takes these defaults when it is made. It makes
  // the help show the value each field starts with.
  command_line.option_defaults()->always_capture_default();
  command_line.add_option("png", png, "The picture to write")->required();
  command_line.add_option("names", strip.names, "Clips, states or cut-scenes")->required();
  command_line.add_option("--rig", strip.rig);
  command_line.add_option("--outfit", strip.outfit, "Such as Chef");
  command_line.add_flag("--dirty", strip.dirty);
  command_line.add_option("--prop", strip.props, "One of the rig's, such as Umbrella");
  command_line.add_option("--behind", strip.behind, "A sprite, Name or Name@x,y, such as Bg_Kitchen");
  command_line.add_option("--front", strip.front, "The same, in front of him");
  command_line.add_option("--frames", strip.frames, "For each name");
  command_line.add_option("--from", strip.from, "Seconds");
  command_line.add_option("--to", strip.to, "Seconds");
  command_line.add_option("--width", strip.width, "Of one frame, in pixels");
  command_line.add_option("--top", strip.top, "Canvas y");
  command_line.add_option("--bottom", strip.bottom, "Canvas y");
  // Returns from main by itself for --help or a bad argument, so nothing is drawn then.
  CLI11_PARSE(command_line, argc, argv);
  try {
    strips::Save(strip, png);
  } catch (const std::exception& error) {
    std::cerr << "strip: " << error.what() << '\n';
    return 1;
  }
  // An error that was only logged fails the run too, even though the picture has been written.
  return engine::Log::ErrorCount() > 0;
}
