/*
 * Parses colour codes, derives a button's state colours from one base colour, and shows icons at a
 * chosen scale or height. Both sprite functions first size the sprite to its picture, and leave it
 * untouched when the icon name is empty.
 */
#include "framework/util/display.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/ui/button.h"

namespace tollimo::Util {
namespace {

bool ShowAtNaturalSize(engine::Sprite& sprite, const std::string& iconName) {
  if (iconName.empty()) return false;
  sprite.SetPicture(iconName);
  sprite.SizeToPicture();
  return true;
}

}  // namespace

engine::Color GetColorByCode(std::string_view code) {
  constexpr std::size_t DIGITS = 6;
  if (code.empty()) return {};
  std::uint32_t rgb = 0;
  // Parsing must stop exactly after the sixth digit, so 12G456 throws, while characters beyond the
  // sixth are ignored.
  if (code.size() < DIGITS || std::from_chars(code.data(), code.data() + DIGITS, rgb, 16).ptr != code.data() + DIGITS) {
    throw std::invalid_argument("Not a colour code: " + std::string(code));
  }
  return engine::Color::Hex(rgb);
}

// Brightness is the largest channel, and scaling all three alike keeps hue and saturation.
engine::Color WithBrightness(engine::Color color, float brightness) {
  const float largest = std::max({color.r, color.g, color.b});
  // Black has no channel to divide by, so it turns into a grey of the requested brightness.
  if (largest <= 0) return {brightness, brightness, brightness, 1};
  return {color.r / largest * brightness, color.g / largest * brightness, color.b / largest * brightness, 1};
}

void SetSpriteWithScale(engine::Sprite& sprite, const std::string& iconName, float scale) {
  if (!ShowAtNaturalSize(sprite, iconName) || scale == 0) return;
  sprite.object().scale = {scale, scale, sprite.object().scale.z};
}

void SetSpriteWithHeight(engine::Sprite& sprite, const std::string& iconName, int height) {
  if (!ShowAtNaturalSize(sprite, iconName) || height == 0 || sprite.size.y == 0) return;
  // A height of 50 for a picture 200 high gives 0.25; the check above keeps a zero picture height
  // out of this division.
  sprite.object().scale = engine::Vec3(static_cast<float>(height) / sprite.size.y);
}

void SetButtonColor(engine::Button& button, engine::Color color) {
  button.disabled.color = WithBrightness(color, 0.4f);
  button.hover.color = button.pressed.color = WithBrightness(color, 0.6f);
  button.SetNormalColor(color);
}

}  // namespace tollimo::Util
