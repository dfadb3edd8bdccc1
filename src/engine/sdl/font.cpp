#include "engine/render/font.h"

#include <SDL_ttf.h>

#include <stdexcept>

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

/// Measuring has faces of its own, because a change of size empties a face's glyph cache.
TTF_Font* Face(Font font, bool measuring) {
  static TTF_Font* faces[2][2] = {};
  TTF_Font*& face = faces[static_cast<int>(font)][measuring];
  if (!face) face = Open(font);
  return face;
}

}  // namespace

float MeasureText(Font font, std::string_view line) {
  int width = 0;
  if (line.empty() || TTF_SizeUTF8(Face(font, true), std::string(line).c_str(), &width, nullptr) != 0) return 0;
  return static_cast<float>(width) / kMeasuringSize;
}

Image RasteriseText(Font font, std::string_view line, int pixel_size, int outline) {
  TTF_Font* face = Face(font, false);
  TTF_SetFontSize(face, pixel_size);
  TTF_SetFontOutline(face, outline);
  const Image letters = TakeSurface(TTF_RenderUTF8_Blended(face, std::string(line).c_str(), {255, 255, 255, 255}));
  // A clear margin keeps the edges of turned text smooth.
  Image image = Image::Blank(letters.width + 2, letters.height + 2);
  image.Paste(letters, 1, 1);
  return image;
}

}  // namespace engine
