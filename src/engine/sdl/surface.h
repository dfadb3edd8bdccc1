#pragma once

#include <SDL.h>

#include <memory>

#include "engine/render/image.h"

namespace engine {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Takes over a surface of any format, or null, which gives an empty image.
Image TakeSurface(SDL_Surface* surface);

}  // namespace engine
