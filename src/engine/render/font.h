#pragma once

#include <string_view>

#include "engine/render/image.h"

namespace engine {

enum class Font { Latin, Devanagari };

/// The width of one line of UTF-8 text, for a font size of 1.
float MeasureText(Font font, std::string_view line);
/// One line in white, as high as the font's line, grown on every side by `outline` pixels.
Image RasteriseText(Font font, std::string_view line, int pixel_size, int outline);

}  // namespace engine
