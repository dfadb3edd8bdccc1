#pragma once

#include <string>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/widget.h"

namespace engine {

enum class Align { Left, Centre, Right };

/// Text that never leaves its rectangle: it wraps at the widget's width, and shrinks until it fits the height.
/// A width or height of 0 sets no limit. The block of text stands in the rectangle as the pivot does.
class Label : public Widget {
 public:
  float font_size = 28;
  Align align = Align::Centre;
  /// Text with a Devanagari letter in it uses that font whatever this says.
  Font font = Font::Latin;
  float outline = 0;
  Color outline_color = Color::Hex(0x4A2A1A);

  Label() = default;
  Label(std::string text, float text_size, Color color);

  void SetText(std::string text) { _text = std::move(text); }
  const std::string& Text() const { return _text; }
  /// The size of the text as it is laid out.
  Vec2 TextSize();

  void Draw(Canvas& canvas) override;

 private:
  struct Line {
    std::string text;
    float width;
  };
  struct Layout {
    std::string text;
    Vec2 box{0};
    float asked_size = 0, size = 0, width = 0;
    Font asked_font = Font::Latin, font = Font::Latin;
    std::vector<Line> lines;
  };
  const Layout& LaidOut();

  std::string _text;
  Layout _layout;
};

}  // namespace engine
