#pragma once

#include <memory>

#include "engine/math.h"

namespace engine {

class Canvas;
class Sprite;
class Texture;

/// The looks that a picture can be given. The display runs no programs, so they are worked into a copy of the pixels.
enum class Shader { Plain, Grey, Glow };

/// A copy of a texture in that look. It keeps the original alive.
std::shared_ptr<Texture> Shaded(std::shared_ptr<Texture> texture, Shader shader);
/// A copy of a texture, multiplied by a colour.
std::shared_ptr<Texture> Tinted(std::shared_ptr<Texture> texture, Color tint);

/// Draws a sprite as it would draw itself, but from this texture.
void DrawSprite(Canvas& canvas, const Sprite& sprite, Texture& texture);

}  // namespace engine
