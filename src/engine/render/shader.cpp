/*
 * Makes recoloured copies of textures. Shaded and Tinted only choose the function that is applied
 * to a colour; both go through Recoloured, whose copy does its work each time its pixels are asked
 * for, from what the original gives then.
 */
#include "engine/render/shader.h"

#include "engine/render/texture.h"

namespace engine {
namespace {

std::shared_ptr<Texture> Recoloured(std::shared_ptr<Texture> texture, std::function<Vec3(Vec3)> recolour) {
  auto copy = std::make_shared<Texture>(texture->size, [texture, recolour] {
    auto image = texture->Pixels();
    // An image that could not be read skips the loop and is passed on as none. The fourth byte of
    // a pixel, its alpha, stays as it was.
    for (std::size_t at = 0; image && at < image->rgba.size(); at += 4) {
      std::uint8_t* pixel = &image->rgba[at];
      const Vec3 colour = glm::clamp(recolour(Vec3(pixel[0], pixel[1], pixel[2]) / 255.f), 0.f, 1.f);
      for (int channel = 0; channel < 3; ++channel) pixel[channel] = std::lround(colour[channel] * 255);
    }
    return image;
  });
  copy->origin = texture->origin;
  copy->slice = texture->slice;
  return copy;
}

}  // namespace

std::optional<Shader> FindShader(std::string_view name) {
  if (name == "Unlit/Transparent Colored" || name == "Plain") return Shader::Plain;
  if (name == "Grey") return Shader::Grey;
  if (name == "Glow") return Shader::Glow;
  return std::nullopt;
}

std::shared_ptr<Texture> Shaded(std::shared_ptr<Texture> texture, Shader shader) {
  return Recoloured(std::move(texture), [shader](Vec3 colour) {
    const Vec3 brightness(0.299f, 0.587f, 0.114f), warm_light(0.55f, 0.48f, 0.22f);
    if (shader == Shader::Grey) return Vec3(glm::dot(colour, brightness));
    // Each channel goes part of the way to white: a red of 0.2 becomes 0.2 + 0.8 * 0.55 = 0.64,
    // and 1 stays 1.
    if (shader == Shader::Glow) return colour + (1.f - colour) * warm_light;
    return colour;
  });
}

std::shared_ptr<Texture> Tinted(std::shared_ptr<Texture> texture, Color tint) {
  return Recoloured(std::move(texture), [tint](Vec3 colour) { return colour * Vec3(tint.r, tint.g, tint.b); });
}

}  // namespace engine
