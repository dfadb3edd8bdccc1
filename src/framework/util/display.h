#pragma once

#include <string>
#include <string_view>

#include "engine/math.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

/// Colours, and small operations on widgets.
namespace tollimo::Util {

inline engine::Vec3 UpdateVector3(engine::Vec3, float x, float y, float z) { return {x, y, z}; }

/// From "RRGGBB"; white for an empty code. Throws std::invalid_argument for a malformed one.
engine::Color GetColorByCode(std::string_view code);
/// The opaque colour of the same hue and saturation at that brightness.
engine::Color WithBrightness(engine::Color color, float brightness);

/// Both show the picture at its natural size and then scale the object, unless the scale or height is 0. They do
/// nothing for an empty name.
void SetSpriteWithScale(engine::Sprite& sprite, const std::string& iconName, float scale);
void SetSpriteWithHeight(engine::Sprite& sprite, const std::string& iconName, int height);
/// Sets the normal colour, and darker shades of it for the other states.
void SetButtonColor(engine::Button& button, engine::Color color);

}  // namespace tollimo::Util
