#pragma once

#include <memory>
#include <string>

namespace engine {

class WindowDisplay;

/// The game's window, and the loop that runs the game in it.
class Window {
 public:
  /// Made at the largest portrait size that fits the screen, and shown with the first frame. Throws when there is no
  /// display.
  Window(const std::string& title, const std::string& icon_picture);
  ~Window();

  /// Runs frames until the window is closed, SIGINT or SIGTERM arrives or the game asks to quit; then quits the scene.
  /// While the window is minimised the game is paused and the process sleeps. In a browser the browser calls for each
  /// frame instead, and Run never returns: it leaves main by unwinding, which runs the destructors of what main holds
  /// on its stack, so the window and what the frames use must live elsewhere there. Each target's loop lies in its own
  /// folder, native/ or web/.
  void Run();

 private:
  std::unique_ptr<WindowDisplay> _display;
};

}  // namespace engine
