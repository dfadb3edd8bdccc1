#include "engine/sdl/window.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/sdl/surface.h"
#include "engine/sdl/window_display.h"

namespace engine {
namespace {

constexpr int kTallestWindow = 1280, kTitleBarAllowance = 48;

void StartVideo() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // SDL falls back on a driver that shows nothing; that is only right when it was asked for.
  const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
  if (!started || ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER"))) {
    throw std::runtime_error("there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
  }
}

[[maybe_unused]] void SetIcon(SDL_Window* window, const std::string& picture) {
  const auto texture = Texture::Named(picture);
  auto image = texture ? texture->Pixels() : std::nullopt;
  if (!image) return;
  const Surface icon(SDL_CreateRGBSurfaceWithFormatFrom(image->rgba.data(), image->width, image->height, 32,
                                                        4 * image->width, SDL_PIXELFORMAT_RGBA32),
                     &SDL_FreeSurface);
  SDL_SetWindowIcon(window, icon.get());
}

}  // namespace

Window::Window(const std::string& title, const std::string& icon_picture) {
  StartVideo();
  SDL_Rect usable{0, 0, 0, static_cast<int>(kScreenSize.y)};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int height = std::clamp(usable.h - kTitleBarAllowance, 320, kTallestWindow) / 16 * 16;
  _display = WindowDisplay::Open(title, height * 9 / 16, height,
                                 SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(_display->NativeWindow(), 180, 320);
  // One call differs, which a file in each target's folder would hold alone.
#ifdef __EMSCRIPTEN__
  // A page's icon is its own (web/index.html): reading the picture would only hold up the first frame.
  (void)icon_picture;
#else
  SetIcon(_display->NativeWindow(), icon_picture);
#endif
}

Window::~Window() {
  _display.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
