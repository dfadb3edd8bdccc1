// Starts the game in its window as main() does, with a finger that taps the kitchen's button in every frame that it
// can. Prints a line and ends when the tap has been accepted.
#include <cstdlib>
#include <iostream>

#include "app/application.h"
#include "engine/input/input.h"
#include "engine/scene/frame_loop.h"
#include "engine/sdl/sound_device.h"
#include "engine/sdl/window.h"
#include "pilot/pilot.h"

int main(int argc, char** argv) {
  if (argc != 2) return std::cerr << "usage: tollimo-first-tap DATA_DIR\n", 2;
  tollimo::Configure({.data_folder = argv[1]});
  engine::Window window("Tollimo", "AppIcon");
  engine::SoundDevice sound;
  tollimo::StartGame();
  engine::FrameLoop::Each(engine::Phase::End, [] {
    if (pilot::Room() == "Kitchen") {
      std::cout << "accepted" << std::endl;
      // Quitting would store the kitchen as the room to start in.
      std::_Exit(0);
    }
    if (!pilot::CanTap("KitchenButton")) return;
    for (const auto phase : {engine::TouchPhase::Down, engine::TouchPhase::Up}) {
      engine::Input::QueueTouch(0, phase, pilot::Find("KitchenButton")->ScreenPoint());
    }
  });
  window.Run();
}
