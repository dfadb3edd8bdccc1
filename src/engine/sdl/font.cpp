#include "engine/render/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/resources/resources.h"
#include "engine/sdl/surface.h"

namespace engine {
namespace {

constexpr int kMeasuringSize = 128;

TTF_Font* Open(Font font) {
  const bool latin = font == Font::Latin;
  const auto file = Resources::ProgramFolder() / "fonts" / (latin ? "Quicksand-Bold.ttf" : "Lohit-Devanagari.ttf");
  TTF_Font* face = TTF_Init() == 0 ? TTF_OpenFont(file.c_str(), kMeasuringSize) : nullptr;
  if (!face) throw std::runtime_error("cannot open the font " + file.string() + ": " + TTF_GetError());
  // Hinting would make a line's width depend on the window's size.
  TTF_SetFontHinting(face, TTF_HINTING_NONE);
  if (!latin) TTF_SetFontScriptName(face, "Deva");
  return face;
}

/// Measuring has a face of its own, because a change of size or outline empties a face's glyph cache.
TTF_Font* MeasuringFace(Font font) {
  static TTF_Font* faces[2] = {};
  TTF_Font*& face = faces[static_cast<int>(font)];
  if (!face) face = Open(font);
  return face;
}

/// A face for drawing at that size and outline. A popup's labels take a few of them by turns, the outline of each
/// and then its letters, so the last few are kept, each with the letters that it has drawn.
TTF_Font* DrawingFace(Font font, int pixel_size, int outline) {
  struct Kept {
    Font font;
    int pixel_size, outline;
    TTF_Font* face;
  };
  constexpr std::size_t kFaces = 8;
  static auto& kept = *new std::vector<Kept>;
  const auto found = std::find_if(kept.begin(), kept.end(), [&](const Kept& k) {
    return k.font == font && k.pixel_size == pixel_size && k.outline == outline;
  });
  if (found != kept.end()) {
    // The latest used last, so that the first is the one least lately used.
    std::rotate(found, found + 1, kept.end());
    return kept.back().face;
  }
  if (kept.size() == kFaces) {
    TTF_CloseFont(kept.front().face);
    kept.erase(kept.begin());
  }
  TTF_Font* face = Open(font);
  TTF_SetFontSize(face, pixel_size);
  TTF_SetFontOutline(face, outline);
  kept.push_back({font, pixel_size, outline, face});
  return face;
}

}  // namespace

float MeasureText(Font font, std::string_view line) {
  int width = 0;
  if (line.empty() || TTF_SizeUTF8(MeasuringFace(font), std::string(line).c_str(), &width, nullptr) != 0) return 0;
  return static_cast<float>(width) / kMeasuringSize;
}

Image RasteriseText(Font font, std::string_view line, int pixel_size, int outline) {
  TTF_Font* face = DrawingFace(font, pixel_size, outline);
  const Image letters = TakeSurface(TTF_RenderUTF8_Blended(face, std::string(line).c_str(), {255, 255, 255, 255}));
  // A clear margin keeps the edges of turned text smooth.
  Image image = Image::Blank(letters.width + 2, letters.height + 2);
  image.Paste(letters, 1, 1);
  return image;
}

}  // namespace engine
