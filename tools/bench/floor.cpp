// The least that a game of this kind costs: a background and 80 sprites, drawn with SDL alone. Prints each frame's
// milliseconds. In a browser it is a page of its own, on a canvas, drawing through WebGL as the game does.
#include <cstdio>
#include <vector>

#include "bench/stopwatch.h"

namespace {

constexpr int kWidth = 720, kHeight = 1280, kSprites = 80, kSide = 110, kFrames = 600;

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, SDL_BlendMode blend) {
  std::vector<Uint32> pixels(width * height);
  for (Uint32 i = 0; i < pixels.size(); ++i) pixels[i] = i * 2654435761u;
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), 4 * width);
  SDL_SetTextureBlendMode(texture, blend);
  return texture;
}

}  // namespace

int main() {
#ifdef __EMSCRIPTEN__
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  SDL_VideoInit(nullptr);
#else
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_VideoInit("offscreen");
#endif
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // As the game's display asks, so that both are drawn alike (once video is up, or SDL ignores it).
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) return std::fprintf(stderr, "tollimo-floor: %s\n", SDL_GetError()), 1;

  SDL_Texture* background = MakeTexture(renderer, kWidth, kHeight, SDL_BLENDMODE_NONE);
  SDL_Texture* sprite = MakeTexture(renderer, kSide, kSide, SDL_BLENDMODE_BLEND);
  for (int frame = 0; frame < kFrames; ++frame) {
    const bench::Stopwatch stopwatch;
    SDL_RenderCopy(renderer, background, nullptr, nullptr);
    for (int i = 0; i < kSprites; ++i) {
      const SDL_Rect place{30 + i % 8 * 78, 30 + i / 8 * 122, kSide, kSide};
      SDL_RenderCopyEx(renderer, sprite, nullptr, &place, frame + 7 * i, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderPresent(renderer);
    std::printf("%.4f\n", stopwatch.MillisecondsWhenDrawn());
  }
}
