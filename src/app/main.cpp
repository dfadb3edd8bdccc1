#include <CLI/CLI.hpp>
#include <iostream>

#include "app/application.h"
#include "engine/sdl/sound_device.h"
#include "engine/sdl/window.h"
#include "framework/storage/local_storage.h"
#include "platform/device.h"
#ifdef __EMSCRIPTEN__
#include "app/web/browser_launch.h"
#endif

int main(int argc, char** argv) {
  tollimo::LaunchOptions options;
  CLI::App command_line("Tollimo, a virtual pet for young children.", "tollimo");
  command_line.add_option("--data-dir", options.data_folder, "Save file and caches (default: $XDG_DATA_HOME/tollimo)")
      ->type_name("DIR");
  command_line.add_option("--settings", options.settings_file, "A JSON file laid over assets/settings.json")
      ->type_name("FILE");
  command_line.add_option("--notification", options.notification, "Start as if that reminder had been tapped")
      ->type_name("'room|screen|item'");
  command_line
      .add_flag("--console{loopback}", options.console, "The developer console; --console=lan opens it to others")
      ->check(CLI::IsMember({"loopback", "lan"}));
  command_line.set_version_flag("--version",
                                [] { return "Tollimo " + platform::Device::Current().Package().version_name; });
  try {
    command_line.parse(argc, argv);
#ifdef __EMSCRIPTEN__
    tollimo::LaunchInTheBrowser(options);
#endif
    tollimo::Configure(options);
#ifndef __EMSCRIPTEN__
    // A page has one thread, and its storage keeps the save in memory until it is stored.
    tollimo::LocalStorage::Instance().WriteInTheBackground();
#endif
#ifdef __EMSCRIPTEN__
    // A page's frames come after main has given its thread back to the browser, by unwinding its stack, which runs
    // the destructors of what the stack holds: the window and the sound live as long as the page does.
    static engine::Window window("Tollimo", "AppIcon");
    static engine::SoundDevice sound;
#else
    engine::Window window("Tollimo", "AppIcon");
    engine::SoundDevice sound;
#endif
    tollimo::StartGame();
    window.Run();
  } catch (const CLI::ParseError& error) {
    return command_line.exit(error);
  } catch (const std::exception& error) {
    std::cerr << "tollimo: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
