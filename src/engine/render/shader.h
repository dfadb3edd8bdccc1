#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/math.h"

namespace engine {

class Canvas;
class Sprite;
class Texture;

/// The looks that a picture can be given. The display runs no programs, so they are worked into a copy of the pixels.
enum class Shader { Plain, Grey, Glow };

/// The look that goes by a name, as content and older code ask for it: "Unlit/Transparent Colored" is the plain one.
/// None for a name that the display does not know.
std::optional<Shader> FindShader(std::string_view name);

/// A copy of a texture in that look. It keeps the original alive.
std::shared_ptr<Texture> Shaded(std::shared_ptr<Texture> texture, Shader shader);
/// A copy of a texture, multiplied by a colour.
std::shared_ptr<Texture> Tinted(std::shared_ptr<Texture> texture, Color tint);

/// Draws a sprite as it would draw itself, but from this texture.
void DrawSprite(Canvas& canvas, const Sprite& sprite, Texture& texture);

}  // namespace engine
