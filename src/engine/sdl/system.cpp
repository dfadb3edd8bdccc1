/*
 * Answers two questions through SDL: what draws the picture, and whether a link could be opened.
 * Both look at the video state first, so either may be called before there is a window.
 */
#include "engine/system.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cmath>
#include <string_view>

#include "engine/sdl/window_display.h"

namespace engine {

GraphicsInfo System::Graphics() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return {};
  if (!SDL_GL_GetCurrentContext()) return {.name = "software"};
  // Looked up at run time in the current context, so the check for one has to come first.
  const auto get_string = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
  const auto get_integer = reinterpret_cast<decltype(&glGetIntegerv)>(SDL_GL_GetProcAddress("glGetIntegerv"));
  if (!get_string || !get_integer) return {};

  const auto text = [get_string](GLenum name) -> std::string {
    const GLubyte* value = get_string(name);
    // A std::string must not be built from null, which glGetString returns on an error.
    return value ? reinterpret_cast<const char*>(value) : "";
  };
  GraphicsInfo info{text(GL_RENDERER), text(GL_VENDOR), text(GL_VERSION)};
  // Parsing stops after the leading number: "4.60 extra" gives 4.6, stored as 46.
  info.shader_level = static_cast<int>(std::lround(10 * SDL_atof(text(GL_SHADING_LANGUAGE_VERSION).c_str())));
  get_integer(GL_MAX_TEXTURE_SIZE, &info.max_texture_size);
  if (SDL_GL_ExtensionSupported("GL_NVX_gpu_memory_info")) {
    int kilobytes = 0;
    get_integer(GL_GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX, &kilobytes);
    // The extension counts in kilobytes: 8388608 becomes 8192.
    info.memory_mb = kilobytes / 1024;
  }
  return info;
}

bool System::OpenUrl(const std::string& url) {
  const char* driver = SDL_GetCurrentVideoDriver();
  // Nobody sees a display drawn off screen, even where it is a browser's page: no link opens from it.
  if (!driver || driver == std::string_view("offscreen") || driver == std::string_view("dummy") ||
      WindowDisplay::IsOffscreen()) {
    return false;
  }
  return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace engine
