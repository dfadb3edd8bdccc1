#include "engine/render/label.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

constexpr float kLineHeight = 1.2f, kSmallestFont = 8, kShrinkStep = 0.94f;
constexpr std::size_t kCachedLines = 300;

bool HasDevanagari(std::string_view text) {
  return text.find("\xE0\xA4") != std::string_view::npos || text.find("\xE0\xA5") != std::string_view::npos;
}

/// Breaks at line ends, and at the last space that keeps a line within `limit` (for a font size of 1).
std::vector<std::string> Wrap(Font font, std::string_view text, float limit) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t paragraph_end = std::min(text.find('\n', start), text.size());
    std::size_t end = paragraph_end;
    if (limit > 0 && MeasureText(font, text.substr(start, end - start)) > limit) {
      const auto word_end = [&](std::size_t from) { return std::min(text.find(' ', from), paragraph_end); };
      end = word_end(start);
      while (end < paragraph_end && MeasureText(font, text.substr(start, word_end(end + 1) - start)) <= limit) {
        end = word_end(end + 1);
      }
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

/// One line as a texture whose size is in pixels. Labels share them, and a counter that ticks does not pile them up.
Texture& LineTexture(Font font, const std::string& line, int pixel_size, int outline) {
  struct Entry {
    std::shared_ptr<Texture> texture;
    long last_frame;
  };
  static auto& cache = *new std::map<std::tuple<Font, int, int, std::string>, Entry>;
  // Once a frame at most: a frame that draws more lines than are kept would otherwise sweep for each of them.
  static long swept = -1;
  if (cache.size() > kCachedLines && swept != Clock::FrameCount()) {
    swept = Clock::FrameCount();
    std::erase_if(cache, [](const auto& entry) { return entry.second.last_frame < Clock::FrameCount() - 1; });
  }
  Entry& entry = cache[{font, pixel_size, outline, line}];
  if (!entry.texture) entry.texture = Texture::FromImage(RasteriseText(font, line, pixel_size, outline));
  entry.last_frame = Clock::FrameCount();
  return *entry.texture;
}

}  // namespace

Label::Label(std::string text, float text_size, Color color) : font_size(text_size), _text(std::move(text)) {
  SetColor(color);
}

const Label::Layout& Label::LaidOut() {
  Layout& layout = _layout;
  if (layout.text == _text && layout.box == size && layout.asked_size == font_size && layout.asked_font == font) {
    return layout;
  }
  layout = {_text, size, font_size, font_size, 0, font, HasDevanagari(_text) ? Font::Devanagari : font, {}};
  while (true) {
    layout.lines.clear();
    layout.width = 0;
    for (std::string& line : Wrap(layout.font, _text, size.x / layout.size)) {
      const float width = MeasureText(layout.font, line) * layout.size;
      layout.width = std::max(layout.width, width);
      layout.lines.push_back({std::move(line), width});
    }
    // Only the gaps between lines count, so that a line fits a box as high as its letters.
    const float height = ((layout.lines.size() - 1) * kLineHeight + 1) * layout.size;
    const bool fits = (size.x <= 0 || layout.width <= size.x + 0.01f) && (size.y <= 0 || height <= size.y);
    if (fits || layout.size <= kSmallestFont) return layout;
    layout.size *= kShrinkStep;
  }
}

Vec2 Label::TextSize() {
  const Layout& layout = LaidOut();
  return {layout.width, layout.lines.size() * kLineHeight * layout.size};
}

void Label::Draw(Canvas& canvas) {
  if (_text.empty()) return;
  const Layout& layout = LaidOut();
  const Vec2 block = TextSize();
  const float box_width = size.x > 0 ? size.x : block.x;
  const float share = align == Align::Left ? 0 : align == Align::Centre ? 0.5f : 1;

  // Drawn for the window's own resolution. A label that only springs or squashes keeps one rasterisation.
  const float sharpness = canvas.WindowScale() * (canvas.PixelsPerUnit() > 1.35f * canvas.WindowScale() ? 2 : 1);
  const int pixel_size = std::clamp(static_cast<int>(std::lround(layout.size * sharpness)), 4, 512);
  const float units_per_pixel = layout.size / pixel_size;
  const int outline_pixels = static_cast<int>(std::ceil(outline * layout.size / font_size / units_per_pixel));
  // A label scrolled out of its list is not even rasterised.
  // The test is generous: a line may be wider than its box, and its letters and outline reach past its height.
  const Vec2 corner(-pivot.x * box_width, (1 - pivot.y) * block.y);
  const Vec2 margin(layout.width, layout.size + outline * layout.size / font_size);
  if (!canvas.Shows({corner - Vec2(0, block.y) - margin, corner + Vec2(box_width, 0) + margin})) return;

  const auto draw_lines = [&](int grown, Color color) {
    float y = (1 - pivot.y) * block.y - kLineHeight * layout.size / 2;
    for (const Line& line : layout.lines) {
      if (line.width > 0) {
        Texture& texture = LineTexture(layout.font, line.text, pixel_size, grown);
        const float x = -pivot.x * box_width + share * (box_width - line.width) + line.width / 2;
        canvas.Quad(&texture, Rect::Around({x, y}, texture.size * units_per_pixel), color);
      }
      y -= kLineHeight * layout.size;
    }
  };
  if (outline > 0) draw_lines(outline_pixels, outline_color);
  draw_lines(0, _tint);
}

}  // namespace engine
